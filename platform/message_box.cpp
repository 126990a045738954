#include "platform/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <cstdio>
#include <utility>

namespace {

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

// The low four bits of the flags choose the buttons, the next four the icon.
QMessageBox::StandardButtons ButtonsOf(int flags) {
  // For flags 0x23 the low bits are 3, giving Yes, No and Cancel, and IconOf sees 0x20, the
  // question icon.
  switch (flags & 0x0F) {
    case 1:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case 3:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int AnswerOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    default:
      return kAnswerCancel;  // OK, Cancel, or the box closed
  }
}

// Under a window manager the caption shares the title bar with the window's icon
// and its buttons, but Qt leaves room for the caption's text alone: a box with a
// short text came out so narrow that its caption was cut, or not shown at all.
void KeepCaptionWhole(QMessageBox& box) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int titleBarButton = metrics.height() + 8;  // square, as high as the title bar
  // The icon and up to three buttons, and as much again for the margins between them
  // and a window manager's larger title font.
  const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * titleBarButton;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int ShowMessageBox(const std::string& text, int flags, const std::string& caption) {
  if (Responder()) {
    return Responder()(MessageBoxCall{text, flags, caption});
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    // No window system to show it on: the text still reaches a person.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return kAnswerCancel;
  }
  QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                  ButtonsOf(flags));
  KeepCaptionWhole(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return AnswerOf(box.standardButton(box.clickedButton()));
}

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }
