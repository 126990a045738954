#pragma once
// Qt's own texts (the file dialog, the message boxes' standard buttons) in
// Chinese, the program's one language, whatever the system's locale.
#include <QLibraryInfo>
#include <QString>

// Installs Qt's Chinese translations from the directory on the application.
// False when they cannot be loaded: Qt's texts then stay in English.
bool InstallQtTranslations(
    const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
