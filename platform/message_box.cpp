/*
 * Shows a modal message box described by Windows-style flags and maps the pressed button to the
 * program's answer codes. ShowMessageBox tries three ways in order: the installed responder, text
 * on stderr when there is no QApplication, then a real QMessageBox. With the responder first,
 * boxes can be answered without any application object.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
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

}  // namespace

int ShowMessageBox(const std::string& text, int flags, const std::string& caption) {
  if (Responder()) {
    return Responder()(MessageBoxCall{text, flags, caption});
  }
  // The cast gives null both without an application object and with a plain QCoreApplication; Qt
  // aborts when a widget is created in either case.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    // No window system to show it on: the text still reaches a person.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return kAnswerCancel;
  }
  QMessageBox box(IconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                  ButtonsOf(flags));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // standardButton gives NoButton when no button was clicked, which AnswerOf's default turns into
  // kAnswerCancel.
  return AnswerOf(box.standardButton(box.clickedButton()));
}

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }
