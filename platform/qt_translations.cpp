#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

bool InstallQtTranslations(const QString& directory) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), directory)) {
    return false;
  }
  return QCoreApplication::installTranslator(translator.release());
}
