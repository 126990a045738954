// Renders the embedded pictures for a person to look at:
//   contact_sheet <pictures.png> <components.png>
// The first sheet shows every picture, labelled; the second one of each
// component with its terminal markers and extra objects where the program
// places them. Pictures are masked as the board masks them (the top-left
// pixel's colour transparent), so halos and holes show.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/assets.h"

namespace {

// Sheet pixels per board pixel, in both directions.
constexpr int kZoom = 2;

// Qt recognises the image format from the bytes. Bytes it can't decode give a null image, which
// callers can test for. The conversion to ARGB32 guarantees one QRgb per pixel, which the row
// access in TopLeftTransparent depends on.
QImage Decode(const Bytes& file) {
  return QImage::fromData(reinterpret_cast<const uchar*>(file.data()),
                          static_cast<int>(file.size()))
      .convertToFormat(QImage::Format_ARGB32);
}

QImage TopLeftTransparent(const Bytes& file) {
  QImage image = Decode(file);
  if (image.isNull()) return image;
  // Copied before the loop, because the first pixel visited is the key itself and is cleared. The
  // match is exact, so a pixel that differs by a single shade stays opaque and shows up as a halo.
  const QRgb key = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == key) row[x] = 0;
  }
  return image;
}

// Holds a reference, not a copy, so the bytes must outlive the entry.
struct Labelled {
  const char* label;
  const Bytes& file;
};

std::vector<Labelled> EveryPicture() {
  using namespace assets;
  std::vector<Labelled> pictures = {
      {"PowerSource", PowerSourcePicture()},
      {"DarkBulb", DarkBulbPicture()},
      {"DimBulb", DimBulbPicture()},
      {"MediumBulb", MediumBulbPicture()},
      {"BrightBulb", BrightBulbPicture()},
      {"BurstBulb", BurstBulbPicture()},
      {"OpenSwitch", OpenSwitchPicture()},
      {"ClosedSwitch", ClosedSwitchPicture()},
      {"Resistor", ResistorPicture()},
      {"GlowingResistor", GlowingResistorPicture()},
      {"Ammeter", AmmeterPicture()},
      {"Voltmeter", VoltmeterPicture()},
      {"Needle", NeedlePicture()},
      {"Motor", MotorPicture()},
      {"Rotor", RotorPicture()},
      {"Rheostat", RheostatPicture()},
      {"Slider", SliderPicture()},
      {"Bell", BellPicture()},
      {"PlusTerminal", PlusTerminalPicture()},
      {"MinusTerminal", MinusTerminalPicture()},
      {"Handle1", HandlePicture1()},
      {"Handle2", HandlePicture2()},
      {"BodyTemplate", BodyTemplatePicture()},
      {"HandleTemplate", HandleTemplatePicture()},
      {"WindowIcon", WindowIcon()},
  };
  static const char* const kRadios[] = {
      "单选框_选择",   "单选框_移动",   "单选框_删除",    "单选框_导线",   "单选框_电源",
      "单选框_开关",   "单选框_电灯",   "单选框_电阻",    "单选框_变阻器", "单选框_电动机",
      "单选框_电流器", "单选框_电压器", "单选框_电压器1",
  };
  // The name serves as both lookup key and label.
  for (const char* radio : kRadios) pictures.push_back({radio, ToolBoxPicture(radio)});
  static const char* const kImages[] = {"file 0",  "file 1",  "file 2",  "file 3",  "file 4",
                                        "file 5",  "file 6",  "file 7",  "file 8",  "file 9",
                                        "file 10", "file 11", "file 12", "file 13", "file 14"};
  // The bound must match the number of labels in kImages, which is indexed with the same i.
  for (int i = 0; i < 15; ++i) pictures.push_back({kImages[i], FileToolBarImage(i)});
  return pictures;
}

// Fills rows from left to right and starts a new one when the next cell would cross the right
// edge. A 40x30 picture is drawn 80x60 in a cell 110 + 14 = 124 wide, so twelve of them fit: the
// twelfth starts at 1374 and ends at 1498.
QImage PictureSheet() {
  const int width = 1500;
  QImage sheet(width, 1400, QImage::Format_ARGB32);
  sheet.fill(QColor(226, 232, 222));
  QPainter painter(&sheet);
  int x = 10, y = 10, rowHeight = 0;
  for (const Labelled& picture : EveryPicture()) {
    const QImage image = TopLeftTransparent(picture.file);
    const int w = image.width() * kZoom, h = image.height() * kZoom;
    // The minimum of 110 leaves room for the label under a narrow picture.
    const int cellWidth = std::max(w, 110) + 14;
    if (x + cellWidth > width) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    painter.drawImage(QRect(x, y, w, h), image);
    painter.setPen(Qt::black);
    painter.drawText(x, y + h + 14,
                     QString::fromUtf8(picture.label) +
                         QString(" %1x%2").arg(image.width()).arg(image.height()));
    x += cellWidth;
    // The tallest picture sets the row's height; the extra 20 holds its label.
    rowHeight = std::max(rowHeight, h + 20);
  }
  painter.end();
  // Cuts off the unused bottom. The last row's height is added here because y only advances when a
  // row wraps.
  return sheet.copy(0, 0, width, y + rowHeight + 10);
}

// One component as the program puts it on the board: the body at `at`, the
// markers at the kind's offsets, then the extra objects.
class BoardPainter {
 public:
  explicit BoardPainter(QPainter& painter) : painter_(painter) {}

  // Remembers the position for the Extra and Text calls that follow, so it has to come first for
  // each component. The markers are only decoded, not masked, and keep whatever transparency their
  // files have.
  void Body(QPoint at, const Bytes& picture, QPoint plus, QPoint minus) {
    at_ = at;
    Draw(at, TopLeftTransparent(picture));
    Draw(at + plus, Decode(assets::PlusTerminalPicture()));
    Draw(at + minus, Decode(assets::MinusTerminalPicture()));
  }

  // Draws a picture turned by angle degrees, clockwise, about its own centre. Scaling comes first
  // so that the translation is in board pixels: a 60x60 picture at (225, 100) with no offset has
  // its centre at (255, 130), which is (510, 260) on the sheet.
  void Extra(QPoint offset, const Bytes& picture, double angle = 0) {
    const QImage image = Decode(picture);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    painter_.save();
    painter_.scale(kZoom, kZoom);
    painter_.translate(QPointF(at_ + offset) + centre);
    painter_.rotate(angle);
    painter_.drawImage(-centre, image);
    // Without the restore, the next Draw, which multiplies by kZoom itself, would be scaled twice.
    painter_.restore();
  }

  // The painter is scaled here too, so the letters grow with the pictures and the 200x30 box is in
  // board pixels.
  void Text(QPoint offset, const QString& text) {
    painter_.save();
    painter_.scale(kZoom, kZoom);
    const QPoint p = at_ + offset;
    painter_.drawText(QRect(p, QSize(200, 30)), Qt::AlignLeft | Qt::AlignTop, text);
    painter_.restore();
  }

 private:
  // Expects an unscaled painter and scales position and size itself.
  void Draw(QPoint at, const QImage& image) {
    painter_.drawImage(QRect(at * kZoom, image.size() * kZoom), image);
  }

  QPainter& painter_;
  // Top-left corner of the latest body, in board pixels.
  QPoint at_;
};

// Positions are in board pixels, so the sheet's 1700x860 pixels leave 850x430 to place things in.
// Each Extra or Text belongs to the Body call above it; moving one without the other attaches it
// to the wrong component.
QImage ComponentSheet() {
  using namespace assets;
  QImage sheet(1700, 860, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  BoardPainter board(painter);

  // The plus marker lands at (10 + 148, 20 + 14) = (158, 34), drawn at (316, 68) on the sheet.
  board.Body({10, 20}, PowerSourcePicture(), {148, 14}, {2, 16});
  board.Body({190, 10}, DarkBulbPicture(), {50, 37}, {3, 37});
  board.Body({265, 10}, DimBulbPicture(), {50, 37}, {3, 37});
  board.Body({340, 10}, MediumBulbPicture(), {50, 37}, {3, 37});
  board.Body({415, 10}, BrightBulbPicture(), {50, 37}, {3, 37});
  board.Body({490, 10}, BurstBulbPicture(), {50, 37}, {3, 37});
  board.Body({570, 10}, OpenSwitchPicture(), {8, 40}, {57, 40});
  board.Body({660, 10}, ClosedSwitchPicture(), {8, 40}, {57, 40});

  board.Body({10, 110}, ResistorPicture(), {77, 10}, {0, 10});
  board.Body({115, 110}, GlowingResistorPicture(), {77, 10}, {0, 10});
  board.Body({225, 100}, MotorPicture(), {45, 59}, {4, 60});
  board.Extra({0, 0}, RotorPicture(), 20);
  board.Body({300, 100}, MotorPicture(), {45, 59}, {4, 60});
  // The same rotor at a second angle, to show that it stays centred as it turns.
  board.Extra({0, 0}, RotorPicture(), 65);
  board.Body({380, 100}, BellPicture(), {45, 0}, {15, 0});
  board.Body({480, 100}, RheostatPicture(), {208, 6}, {55, 56});
  board.Extra({0, 0}, SliderPicture());

  board.Body({10, 200}, AmmeterPicture(), {122, 188}, {15, 188});
  board.Extra({0, 0}, NeedlePicture(), 29);
  board.Text({53, 163}, QString::fromUtf8("0～0.6A"));
  board.Body({175, 200}, VoltmeterPicture(), {122, 188}, {15, 188});
  board.Extra({0, 0}, NeedlePicture(), 90);
  board.Text({53, 163}, QString::fromUtf8("0～15V"));
  board.Body({340, 200}, AmmeterPicture(), {122, 188}, {15, 188});
  board.Extra({0, 0}, NeedlePicture(), 0);
  board.Text({53, 163}, QString::fromUtf8("0～3A"));
  // The slider at both ends of its travel: s = -48 and s = 42.
  board.Body({520, 200}, RheostatPicture(), {208, 6}, {55, 56});
  board.Extra({-48, 0}, SliderPicture());
  board.Body({520, 290}, RheostatPicture(), {208, 6}, {55, 56});
  // The offset moves the slider alone: its left edge is at 520 + 42 = 562, against 520 - 48 = 472
  // in the row above.
  board.Extra({42, 0}, SliderPicture());
  painter.end();
  return sheet;
}

// Writes PNG whatever the path's extension, and reports a failure on stderr. The path comes from
// the command line, hence the local encoding.
bool Save(const QImage& image, const char* path) {
  if (image.save(QString::fromLocal8Bit(path), "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <pictures.png> <components.png>\n", argv[0]);
    return 2;
  }
  // Has to exist before the sheets are built, because drawing text needs Qt's fonts.
  QGuiApplication app(argc, argv);
  const bool saved = Save(PictureSheet(), argv[1]);
  // If the first sheet can't be saved, the second is not even drawn. The exit code is 1 when
  // either save fails, apart from the 2 for wrong arguments.
  return saved && Save(ComponentSheet(), argv[2]) ? 0 : 1;
}
