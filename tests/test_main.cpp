// Shared test entry: one QApplication on the offscreen platform, a pinned
// locale, Qt's texts in Chinese as the program has them, no debug chatter, and
// message boxes answered without showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <cstdlib>

#include "platform/message_box.h"
#include "platform/qt_translations.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QLocale::setDefault(QLocale::c());
  QLoggingCategory::setFilterRules("*.debug=false\nqt.qpa.*=false");
  QApplication app(argc, argv);
  InstallQtTranslations();
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
