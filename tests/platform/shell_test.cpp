/*
 * Replaces the desktop's opener with one that records URLs, then checks what reaches it.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Shell, HandsFilesAndAddressesToTheDesktopAsUrls) {
  std::vector<std::string> opened;
  SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(ShellOpenFile("open", "/opt/lab/使用 说明书.chm"));
  // A verb other than open is refused before the opener is called, so the list below has no entry
  // for it.
  EXPECT_FALSE(ShellOpenFile("print", "/opt/lab/a.chm"));
  EXPECT_TRUE(OpenWebAddress("https://example.org/shop"));
  SetUrlOpener(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "file:///opt/lab/%E4%BD%BF%E7%94%A8%20%E8%AF%B4%E6%98%8E%E4%B9%A6.chm",
                        "https://example.org/shop"}));
}

}  // namespace
