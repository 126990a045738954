/*
 * Maps a small set of control properties onto Qt widgets. Position and size go through
 * OuterGeometry, so windows are measured with their frame and children without one. The text and
 * picture functions try the widget classes in turn with qobject_cast; a setter that meets an
 * unsupported class changes nothing, and a getter answers an empty text. Content falls back to
 * Caption, which is how labels and buttons are served by both.
 */
#include "platform/unit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "platform/picture_decoder.h"
#include "platform/unit_drag.h"

namespace {

// The number is kept as a dynamic property because the cursor cannot give it back: kPointerArrow
// and an unknown number both show the arrow.
constexpr const char* kMousePointerProperty = "MousePointer";

QRect OuterGeometry(const QWidget& unit) {
  return unit.isWindow() ? unit.frameGeometry() : unit.geometry();
}

Qt::CursorShape PointerShape(int number) {
  switch (number) {
    case kPointerCross:
      return Qt::CrossCursor;
    case kPointerTextEdit:
      return Qt::IBeamCursor;
    case kPointerWait:
      return Qt::WaitCursor;
    case kPointerArrowQuestion:
      return Qt::WhatsThisCursor;
    case kPointerArrowWait:
      return Qt::BusyCursor;
    case kPointerForbidden:
      return Qt::ForbiddenCursor;
    case kPointerMoveAll:
      return Qt::SizeAllCursor;
    case kPointerSizeNeSw:
      return Qt::SizeBDiagCursor;
    case kPointerSizeNS:
      return Qt::SizeVerCursor;
    case kPointerSizeNwSe:
      return Qt::SizeFDiagCursor;
    case kPointerSizeWE:
      return Qt::SizeHorCursor;
    case kPointerUpArrow:
      return Qt::UpArrowCursor;
    case kPointerHand:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

int UnitLeft(const QWidget& unit) { return OuterGeometry(unit).left(); }
int UnitTop(const QWidget& unit) { return OuterGeometry(unit).top(); }
int UnitWidth(const QWidget& unit) { return OuterGeometry(unit).width(); }
int UnitHeight(const QWidget& unit) { return OuterGeometry(unit).height(); }

void UnitMove(QWidget& unit, std::optional<int> left, std::optional<int> top,
              std::optional<int> width, std::optional<int> height) {
  const QRect outer = OuterGeometry(unit);
  // For a window, move() places the frame while resize() sizes the inside.
  const int frameWidth = outer.width() - unit.width();
  // For example, a 400 x 300 window with a 384 x 261 inside has frame parts of 16 and 39. A
  // requested width of 500 resizes the inside to 484, and an omitted height gives 300 - 39 = 261,
  // unchanged. For a child both differences are 0.
  const int frameHeight = outer.height() - unit.height();
  unit.move(left.value_or(outer.left()), top.value_or(outer.top()));
  unit.resize(width.value_or(outer.width()) - frameWidth,
              height.value_or(outer.height()) - frameHeight);
}

// isVisible would also be false while a parent is hidden, so the unit's own hidden flag is asked
// instead.
bool UnitVisible(const QWidget& unit) { return !unit.isHidden(); }

void SetUnitVisible(QWidget& unit, bool visible) { unit.setVisible(visible); }

// A unit whose pointer was never set has no such property; the invalid QVariant converts to 0,
// which is kPointerDefault.
int UnitMousePointer(const QWidget& unit) { return unit.property(kMousePointerProperty).toInt(); }

void SetUnitMousePointer(QWidget& unit, int number) {
  unit.setProperty(kMousePointerProperty, number);
  if (number == kPointerDefault) {
    // Without a cursor of its own the unit shows its parent's, which differs from setting the
    // arrow explicitly.
    unit.unsetCursor();
  } else {
    unit.setCursor(PointerShape(number));
  }
}

std::string UnitTitle(const QWidget& unit) { return unit.windowTitle().toStdString(); }

void SetUnitTitle(QWidget& unit, const std::string& title) {
  unit.setWindowTitle(QString::fromStdString(title));
}

std::string UnitCaption(const QWidget& unit) {
  if (const auto* label = qobject_cast<const QLabel*>(&unit)) {
    return label->text().toStdString();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&unit)) {
    return button->text().toStdString();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(&unit)) {
    return frame->title().toStdString();
  }
  return {};
}

void SetUnitCaption(QWidget& unit, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (auto* label = qobject_cast<QLabel*>(&unit)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&unit)) {
    button->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(&unit)) {
    frame->setTitle(text);
  }
}

std::string UnitContent(const QWidget& unit) {
  if (const auto* box = qobject_cast<const QComboBox*>(&unit)) {
    return box->currentText().toStdString();
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&unit)) {
    return edit->text().toStdString();
  }
  return UnitCaption(unit);
}

void SetUnitContent(QWidget& unit, const std::string& content) {
  const QString text = QString::fromStdString(content);
  if (auto* box = qobject_cast<QComboBox*>(&unit)) {
    // An editable box takes any text; one that is not editable selects a matching entry and
    // otherwise stays as it was.
    box->setCurrentText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&unit)) {
    edit->setText(text);
  } else {
    SetUnitCaption(unit, content);
  }
}

void SetUnitPicture(QWidget& unit, const Bytes& file) {
  const QPixmap picture = QPixmap::fromImage(DecodePicture(file));
  if (auto* label = qobject_cast<QLabel*>(&unit)) {
    label->setPixmap(picture);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&unit)) {
    button->setIcon(picture);
    // Without this the button would draw the picture at its style's icon size, shrinking a larger
    // one.
    button->setIconSize(picture.size());
  }
}

void UnitSendMessage(QWidget& unit, int message, intptr_t wParam, intptr_t /*lParam*/) {
  if (message == kWmNcLButtonDown && wParam == kHtCaption) {
    StartUnitDrag(unit);
  }
}
