/*
 * Hands local files and web addresses to the desktop as URLs. Both entry points build a QUrl and
 * pass it to Open, where an installed opener takes the desktop's place.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace {

UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

bool Open(const QUrl& url) {
  if (!url.isValid()) {
    return false;
  }
  if (Opener()) {
    return Opener()(url.toString(QUrl::FullyEncoded).toStdString());
  }
  return QDesktopServices::openUrl(url);
}

}  // namespace

bool ShellOpenFile(const std::string& verb, const std::string& path) {
  if (verb != "open" || path.empty()) {
    return false;
  }
  return Open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool OpenWebAddress(const std::string& address) {
  // fromUserInput also accepts an incomplete address: a host name without a scheme gets http.
  return Open(QUrl::fromUserInput(QString::fromStdString(address)));
}

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }
