/*
 * Checks CommonDialogShow in two ways: with a responder that stands in for the user, and with the
 * real Qt dialog, which is read and cancelled while it is open. The first way covers what becomes
 * of the chosen path, the second the texts and the file list on screen. The responder outlives a
 * single call, so the fixture installs it for each test and removes it afterwards, and the real
 * dialog appears only once it has been cleared.
 */
#include "platform/common_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

namespace {

class CommonDialogTest : public ::testing::Test {
 protected:
  CommonDialogTest() {
    // The responder keeps a copy of the dialog it was shown and reads answer_ at the moment of the
    // call, so a test can change the answer between two shows. It captures this, so the destructor
    // must remove it before the fixture goes away.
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

  // The lone byte 0xE9 is not valid UTF-8; a detour through QString would replace it, and the path
  // would name another file.
  answer_ = "/home/lab/caf\xe9";  // a Latin-1 name keeps its byte
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/caf\xe9.sy");
}

TEST_F(CommonDialogTest, OpenTakesThePathAsChosenAndCancelKeepsTheLastOne) {
  dialog_.DialogType = kOpenDialog;
  dialog_.DefaultExt = "sy";
  // DefaultExt is set here too, yet an opened name stays without it: only saving adds the
  // extension.
  answer_ = "/home/lab/readme";
  ASSERT_TRUE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/readme");

  answer_ = std::nullopt;
  EXPECT_FALSE(CommonDialogShow(dialog_));
  EXPECT_EQ(dialog_.FileName, "/home/lab/readme");
  EXPECT_EQ(seen_.FileName, "/home/lab/readme");  // the properties keep their values
}

// In UTF-8, so that a failure prints the texts.
using Texts = std::vector<std::string>;

struct ShownDialog {
  std::string title;
  Texts labels;   // look in, file name, file type
  Texts buttons;  // accept, cancel
  Texts types;
  Texts listed;  // the files the dialog lists in its folder
};

Texts ItemsOf(const QComboBox& combo) {
  Texts items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
  return items;
}

// Shows the real dialog in the folder, reads it once it has listed the folder,
// and cancels it.
ShownDialog ShowRealDialog(CommonDialog& dialog) {
  SetCommonDialogResponder(nullptr);
  ShownDialog shown;
  // CommonDialogShow blocks until the dialog closes, so the reading is queued beforehand and runs
  // inside the dialog's own event loop. The captured references stay valid because this function
  // is still waiting in that call.
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    const auto* model = chooser->findChild<QFileSystemModel*>();
    const QModelIndex folder = model->index(QString::fromStdString(dialog.InitialDir));
    // The model reads the folder in the background and has no rows at first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) > 0; }));
    QTest::qWait(50);  // a file the filter let through by mistake comes in the same batch
    for (int row = 0; row < model->rowCount(folder); ++row) {
      shown.listed.push_back(model->index(row, 0, folder).data().toString().toStdString());
    }
    shown.title = chooser->windowTitle().toStdString();
    // These are the object names Qt gives the parts of its own file dialog; a native system dialog
    // would have no such children.
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
      shown.labels.push_back(chooser->findChild<QLabel*>(name)->text().toStdString());
    }
    const auto* buttons = chooser->findChild<QDialogButtonBox*>("buttonBox");
    for (QDialogButtonBox::StandardButton button :
         {QDialogButtonBox::Save, QDialogButtonBox::Open, QDialogButtonBox::Cancel}) {
      // The box returns null for a button it lacks, so a save dialog yields Save and Cancel, an
      // open dialog Open and Cancel, with the accepting one first.
      if (const QPushButton* shownButton = buttons->button(button)) {
        shown.buttons.push_back(shownButton->text().toStdString());
      }
    }
    shown.types = ItemsOf(*chooser->findChild<QComboBox*>("fileTypeCombo"));
    // Cancelling ends the blocking call, which then returns false.
    chooser->reject();
  });
  EXPECT_FALSE(CommonDialogShow(dialog));
  return shown;
}

TEST_F(CommonDialogTest, RealDialogsSpeakChineseAndShowTheFilterDescriptionOnce) {
  const QTemporaryDir folder;
  // Only the first name matches *.sy, so the second shows whether the filter really hides files.
  for (const char* name : {"电路.sy", "说明.txt"}) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  dialog_.InitialDir = folder.path().toStdString();
  const Texts labels{"查找范围：", "文件名称(&N)：", "文件类型："};
  // The description already contains its pattern; the list must not read "(*.sy) (*.sy)".
  const Texts types{"仿真电路文档(*.sy)"};
  const Texts listed{"电路.sy"};

  dialog_.DialogType = kSaveDialog;
  dialog_.DefaultExt = "sy";
  ShownDialog shown = ShowRealDialog(dialog_);
  EXPECT_EQ(shown.title, "另存为");
  EXPECT_EQ(shown.labels, labels);
  EXPECT_EQ(shown.buttons, Texts({"保存(&S)", "取消"}));
  EXPECT_EQ(shown.types, types);
  EXPECT_EQ(shown.listed, listed);

  dialog_.DialogType = kOpenDialog;
  shown = ShowRealDialog(dialog_);
  EXPECT_EQ(shown.title, "打开");
  EXPECT_EQ(shown.labels, labels);
  EXPECT_EQ(shown.buttons, Texts({"打开(&O)", "取消"}));
  EXPECT_EQ(shown.types, types);
  EXPECT_EQ(shown.listed, listed);
}

}  // namespace
