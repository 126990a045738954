// Renders the real main window to a PNG: a small circuit placed and wired
// through the window's own handlers, one component selected with the settings
// mode on. With --message-boxes, a real box of each button set the program
// shows, one under another; with --save-dialog, the dialog of 保存 in a folder of
// documents. Boxes and dialogs are drawn under a title bar as a window manager
// frames them, so the picture shows whether the caption has room.
//   window_snapshot [--message-boxes | --save-dialog] out.png
// (run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "editor/main_window.h"
#include "editor/tool_buttons.h"
#include "editor/window_texts.h"
#include "model/components/component.h"
#include "platform/board_operations.h"
#include "platform/message_box.h"
#include "platform/qt_translations.h"

namespace {

// A press and release at one point, as a click on the board gives them.
void Click(MainWindow& window, int x, int y) {
  window.OnBoardMouseDown(x, y, 0);
  window.OnBoardObjectPressed(window.Board().ObjectAt(x, y));
  window.OnBoardMouseUp(x, y, 0);
}

void Place(MainWindow& window, int button, int x, int y) {
  ToolBarSetButtonState(window.ComponentToolBar(), button, kButtonChecked);
  Click(window, x, y);
}

// A drag from one terminal into another, as the board reports it.
void DrawWire(MainWindow& window, int32_t from, int32_t to) {
  CartoonBox& board = window.Board();
  const int x = BoardGetObjectLeft(board, from) + 4, y = BoardGetObjectTop(board, from) + 4;
  window.OnBoardMouseDown(x, y, 0);
  window.OnBoardObjectPressed(from);
  window.OnBoardObjectEnter(to, from);
  window.OnBoardMouseUp(BoardGetObjectLeft(board, to) + 4, BoardGetObjectTop(board, to) + 4, 0);
}

Component& At(MainWindow& window, int index) { return *window.State().gComponents.At(index); }

// The small circuit, with the bulb selected in the settings mode, on the shown window.
QImage CircuitWindow(MainWindow& window, QApplication& app) {
  Place(window, button::kPowerSource, 160, 120);
  Place(window, button::kSwitch, 330, 120);
  Place(window, button::kBulb, 480, 120);
  Place(window, button::kAmmeter, 480, 330);
  Place(window, button::kVoltmeter, 160, 330);
  Place(window, button::kMotor, 650, 330);
  DrawWire(window, At(window, 1).GetTerminal1(), At(window, 2).GetTerminal1());
  DrawWire(window, At(window, 2).GetTerminal2(), At(window, 3).GetTerminal1());
  DrawWire(window, At(window, 3).GetTerminal2(), At(window, 4).GetTerminal1());
  DrawWire(window, At(window, 4).GetTerminal2(), At(window, 1).GetTerminal2());
  DrawWire(window, At(window, 5).GetTerminal1(), At(window, 1).GetTerminal1());
  DrawWire(window, At(window, 5).GetTerminal2(), At(window, 1).GetTerminal2());
  window.Unit<QRadioButton>("单选框_选择").click();
  const Component& bulb = At(window, 3);
  Click(window, BoardGetObjectLeft(window.Board(), bulb.GetBody()) + 20,
        BoardGetObjectTop(window.Board(), bulb.GetBody()) + 20);
  window.show();
  QTimer::singleShot(200, &app, [] { QCoreApplication::exit(0); });
  app.exec();
  return window.grab().toImage();
}

// A window under the title bar of a common X window manager: the window's icon at
// the left, three 24-pixel buttons at the right, and the caption between them in
// bold, cut with an ellipsis where it has no room, as the window manager cuts it.
QImage Framed(QWidget& window) {
  constexpr int kBar = 28, kSquare = 24, kGap = 2, kPadding = 6;
  const QPixmap content = window.grab();
  QImage framed(content.width(), kBar + content.height(), QImage::Format_RGB32);
  framed.fill(QColor(0x3c, 0x3f, 0x41));
  QPainter painter(&framed);
  painter.drawPixmap(0, kBar, content);
  painter.fillRect(kGap, kGap, kSquare, kSquare, QColor(0x8a, 0xb4, 0xf8));
  painter.setPen(Qt::white);
  const char* const buttons[] = {"\u00d7", "\u25a1", "\u2013"};  // from the right
  int left = framed.width();
  for (const char* glyph : buttons) {
    left -= kSquare + kGap;
    painter.drawText(QRect(left, kGap, kSquare, kSquare), Qt::AlignCenter, glyph);
  }
  QFont font = QApplication::font();
  font.setBold(true);
  painter.setFont(font);
  const QRect caption(kGap + kSquare + kPadding, 0, left - kGap - kSquare - 2 * kPadding, kBar);
  painter.drawText(
      caption, Qt::AlignLeft | Qt::AlignVCenter,
      QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, caption.width()));
  return framed;
}

// Frames the modal window that is up after the delay, then closes it.
void FrameNextModal(int delayMs, QImage& picture) {
  QTimer::singleShot(delayMs, [&picture] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    picture = Framed(*modal);
    qobject_cast<QDialog*>(modal)->reject();
  });
}

QImage Stacked(const std::vector<QImage>& pictures) {
  constexpr int kSpace = 12;
  int width = 0, height = kSpace;
  for (const QImage& picture : pictures) {
    width = std::max(width, picture.width());
    height += picture.height() + kSpace;
  }
  QImage sheet(width + 2 * kSpace, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int top = kSpace;
  for (const QImage& picture : pictures) {
    painter.drawImage(kSpace, top, picture);
    top += picture.height() + kSpace;
  }
  return sheet;
}

// The program's own boxes, one of each button set, shown for real.
QImage MessageBoxes() {
  const MessageBoxCall calls[] = {
      {"文件已损坏!", kMbOk, kDefaultMessageCaption},
      {"请先保存原文档!", kMbYesNoCancelQuestion, "询问："},
      {"已连通，不要重复画线！", kMbOkExclamation, "温馨提示："},
      {"保存成功！", kMbOkInformation, kDefaultMessageCaption},
      {texts::kWebQuestion, kMbYesNoCancelInformation, "访问官网"},
  };
  SetMessageBoxResponder(nullptr);
  std::vector<QImage> pictures(std::size(calls));
  for (size_t i = 0; i < std::size(calls); ++i) {
    FrameNextModal(0, pictures[i]);
    ShowMessageBox(calls[i].text, calls[i].flags, calls[i].caption);
  }
  return Stacked(pictures);
}

// 保存 pressed in a folder of two documents and a text file, which the filter
// leaves out; the dialog has a moment to list the folder.
QImage SaveDialog(MainWindow& window) {
  const QTemporaryDir folder;
  for (const char* name : {"串联电路.sy", "并联电路.sy", "说明.txt"}) {
    QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
  }
  QDir::setCurrent(folder.path());
  QImage picture;
  FrameNextModal(500, picture);
  window.OnFileToolbarClicked(3);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool boxes = argc == 3 && std::strcmp(argv[1], "--message-boxes") == 0;
  const bool dialog = argc == 3 && std::strcmp(argv[1], "--save-dialog") == 0;
  if (argc != 2 && !boxes && !dialog) {
    std::fprintf(stderr, "usage: %s [--message-boxes | --save-dialog] out.png\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[argc - 1]);
  InstallQtTranslations();
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  MainWindow window;
  QImage picture;
  if (boxes) {
    picture = MessageBoxes();
  } else if (dialog) {
    picture = SaveDialog(window);
  } else {
    picture = CircuitWindow(window, app);
  }
  if (!picture.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
    return 1;
  }
  return 0;
}
