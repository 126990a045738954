/*
 * Loads Qt's Chinese texts from the default folder, then tries an empty folder, which must be
 * reported as a failure.
 */
#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

TEST(QtTranslations, LoadFromQtsFolderAndAreRefusedWhereThereAreNone) {
  EXPECT_TRUE(InstallQtTranslations());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");

  const QTemporaryDir empty;
  EXPECT_FALSE(InstallQtTranslations(empty.path()));
}

}  // namespace
