#pragma once
// Files and web pages handed to the desktop: never through a command line.
#include <functional>
#include <string>

// verb "open" opens a local file with the application the desktop chose for it.
bool ShellOpenFile(const std::string& verb, const std::string& path);
// Opens the address in the browser.
bool OpenWebAddress(const std::string& address);

// Tests see the URL (file:// for files) instead of the desktop opening it; an
// empty opener brings back the desktop.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);
