#include "platform/common_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class CommonDialogTest : public ::testing::Test {
 protected:
  CommonDialogTest() {
    SetCommonDialogResponder([this](const CommonDialog& shown) {
      seen_ = shown;
      return answer_;
    });
    dialog_.Filter = "仿真电路文档(*.sy)|*.sy";
    dialog_.InitialDir = "/home/lab";
  }
  ~CommonDialogTest() override { SetCommonDialogResponder(nullptr); }

  CommonDialog dialog_;
  CommonDialog seen_;
  std::optional<std::string> answer_;
};

TEST_F(CommonDialogTest, SaveAddsTheDefaultExtensionToANameWithout) {
  dialog_.DialogType = kSaveDialog;
  dialog_.DefaultExt = "sy";
  answer_ = "/home/lab/电路";
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/电路.sy");
  EXPECT_EQ(seen_.Filter, "仿真电路文档(*.sy)|*.sy");
  EXPECT_EQ(seen_.InitialDir, "/home/lab");

  answer_ = "/home/lab.d/电路.txt";
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab.d/电路.txt");

  answer_ = "/home/lab/caf\xe9";  // a Latin-1 name keeps its byte
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/caf\xe9.sy");
}

TEST_F(CommonDialogTest, OpenTakesThePathAsChosenAndCancelKeepsTheLastOne) {
  dialog_.DialogType = kOpenDialog;
  dialog_.DefaultExt = "sy";
  answer_ = "/home/lab/readme";
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/readme");

  answer_ = std::nullopt;
  EXPECT_FALSE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/readme");
  EXPECT_EQ(seen_.FileName, "/home/lab/readme");  // the properties keep their values
}

}  // namespace
