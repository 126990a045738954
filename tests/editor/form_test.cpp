// The main window as its form builds it: the window's size and title, every
// control by its name with its rectangle and texts, the file tool bar, the
// hidden component tool bar, the three rating lists and the status bar.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>

#include "platform/picture_decoder.h"
#include "platform/status_bar.h"
#include "platform/tool_bar_view.h"
#include "platform/unit.h"
#include "window_fixture.h"

namespace {

// One expected control. The rectangle is x, y, width and height, counted from the corner of the
// container and not of the window.
struct Placed {
  const char* name;
  const char* container;
  QRect rect;
};

// The board and the panel as the resize handler lays them out at 898 x 668;
// 标签2 and 标签10 follow the panel; every other control as the form gives it.
const Placed kControls[] = {
    {"工具条_文件操作", "MainWindow", {4, 0, 276, 48}},
    {"图片框1", "MainWindow", {5, 51, 90, 136}},
    {"标签_工具箱1", "图片框1", {5, 3, 77, 24}},
    {"单选框_选择", "图片框1", {5, 31, 77, 24}},
    {"单选框_移动", "图片框1", {5, 55, 77, 24}},
    {"单选框_删除", "图片框1", {5, 79, 77, 24}},
    {"单选框_导线", "图片框1", {5, 103, 77, 24}},
    {"图片框2", "MainWindow", {5, 189, 90, 260}},
    {"标签_元件箱", "图片框2", {5, 8, 77, 24}},
    {"单选框_电源", "图片框2", {5, 35, 77, 24}},
    {"单选框_开关", "图片框2", {5, 59, 77, 24}},
    {"单选框_电灯", "图片框2", {5, 83, 77, 24}},
    {"单选框_电阻", "图片框2", {5, 107, 77, 24}},
    {"单选框_变阻器", "图片框2", {5, 131, 77, 24}},
    {"单选框_电动机", "图片框2", {5, 155, 77, 24}},
    {"单选框_电流器", "图片框2", {5, 179, 77, 24}},
    {"单选框_电压器", "图片框2", {5, 203, 77, 24}},
    {"单选框_电压器1", "图片框2", {5, 227, 77, 24}},
    {"状态条1", "MainWindow", {112, 616, 982, 20}},
    {"外形框_设置栏", "MainWindow", {100, 55, 787, 71}},
    {"标签2", "外形框_设置栏", {5, 4, 777, 28}},
    {"标签3", "外形框_设置栏", {23, 7, 219, 24}},
    {"标签10", "外形框_设置栏", {516, 6, 257, 24}},
    {"标签1", "外形框_设置栏", {16, 36, 53, 26}},
    {"显示名称", "外形框_设置栏", {73, 39, 88, 20}},
    {"标签7", "外形框_设置栏", {178, 36, 77, 26}},
    {"组合框_额定电压", "外形框_设置栏", {251, 40, 90, 20}},
    {"标签8", "外形框_设置栏", {351, 36, 79, 26}},
    {"组合框_最大电流", "外形框_设置栏", {422, 40, 90, 20}},
    {"标签6", "外形框_设置栏", {521, 36, 79, 26}},
    {"组合框_额定电阻", "外形框_设置栏", {594, 40, 90, 20}},
    {"按钮1_隐藏", "外形框_设置栏", {701, 39, 64, 24}},
};

TEST_F(WindowTest, WindowIsTheFormsSizeCentredWithItsTitle) {
  EXPECT_EQ(UnitWidth(W()), 898);
  EXPECT_EQ(UnitHeight(W()), 668);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Allows a total of two pixels across both axes, since centring an odd remainder has to round.
  EXPECT_LE((W().frameGeometry().center() - screen.center()).manhattanLength(), 2);
  // rfind with position 0 can match only at the start, so this is a prefix test. The next check
  // asks that something follows the prefix.
  EXPECT_EQ(UnitTitle(W()).rfind("Vantoril  ", 0), 0u) << UnitTitle(W());
  EXPECT_GT(UnitTitle(W()).size(), std::string("Vantoril  ").size());
  EXPECT_FALSE(W().windowIcon().isNull());
}

TEST_F(WindowTest, EveryControlStandsInItsContainerAtItsRectangle) {
  for (const Placed& control : kControls) {
    SCOPED_TRACE(control.name);
    // Looked up by object name at any depth, so finding the control does not yet show where it
    // sits; the parent's name is checked for that.
    QWidget* unit = W().findChild<QWidget*>(QString::fromUtf8(control.name));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->parentWidget()->objectName().toStdString(), control.container);
    EXPECT_EQ(QRect(UnitLeft(*unit), UnitTop(*unit), UnitWidth(*unit), UnitHeight(*unit)),
              control.rect);
  }
  QRect board(UnitLeft(Board()), UnitTop(Board()), UnitWidth(Board()), UnitHeight(Board()));
  // Its right edge, 99 + 788 = 887, is the same as that of the settings panel, 100 + 787.
  EXPECT_EQ(board, QRect(99, 51, 788, 620));
}

TEST_F(WindowTest, LabelsAndButtonShowTheFormsTexts) {
  const std::pair<const char*, const char*> kCaptions[] = {
      {"标签_工具箱1", "工具箱"},
      {"标签_元件箱", "\n元件箱"},
      {"标签2", "当前元件参数设置面板"},
      {"标签1", "元件名称:"},
      {"显示名称", ""},
      {"标签7", "额定电压(伏):"},
      {"标签8", "最大电流(安):"},
      {"标签6", "额定电阻(欧):"},
      {"按钮1_隐藏", "隐藏面板"},
  };
  // Compares the whole caption, line breaks included: the component box's label begins with one.
  for (const auto& [name, caption] : kCaptions)
    EXPECT_EQ(UnitCaption(W().Unit(name)), caption) << name;
  EXPECT_EQ(UnitCaption(W().Unit("标签3")).rfind("Quorvane", 0), 0u);
  EXPECT_FALSE(UnitCaption(W().Unit("标签10")).empty());
}

// A caption whose text runs under the control beside it loses its last signs.
TEST_F(WindowTest, PanelCaptionsEndBeforeTheControlBesideThem) {
  const std::pair<const char*, const char*> kRows[] = {
      {"标签1", "显示名称"},
      {"标签7", "组合框_额定电压"},
      {"标签8", "组合框_最大电流"},
      {"标签6", "组合框_额定电阻"},
  };
  // Both controls lie in the settings panel, so their x values can be compared directly. 标签7
  // starts at 178 and is 77 wide, but the box beside it starts at 251, so only 73 pixels of the
  // label stay uncovered. The label's own width would therefore be the wrong limit.
  for (const auto& [caption, beside] : kRows) {
    auto& label = W().Unit<QLabel>(caption);
    // Measured with the label's own font, so the result depends on the font the machine really
    // supplies.
    const int textEnd = label.x() + label.fontMetrics().horizontalAdvance(label.text());
    EXPECT_LE(textEnd, W().Unit(beside).x()) << caption;
  }
  // These lines have no control to stop at, so their text is held to the label's own width.
  for (const char* line : {"标签2", "标签3", "标签10"}) {
    auto& label = W().Unit<QLabel>(line);
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << line;
  }
}

TEST_F(WindowTest, ToolBoxRadioBoxesShowTheirPictures) {
  const QList<QRadioButton*> radios = W().findChildren<QRadioButton*>();
  // Four modes in the upper box and nine components in the lower one. A radio box added to either
  // has to be counted here.
  ASSERT_EQ(radios.size(), 13);
  for (QRadioButton* radio : radios) {
    SCOPED_TRACE(radio->objectName().toStdString());
    EXPECT_FALSE(radio->icon().isNull());
    EXPECT_EQ(radio->iconSize(), QSize(71, 23));
    // No mode is chosen at start; the user has to pick one before a click can place or move
    // anything.
    EXPECT_FALSE(radio->isChecked());
  }
}

TEST_F(WindowTest, FileToolBarHasItsButtonsHintsAndAHiddenPictureButton) {
  struct Button {
    int index;
    const char* text;
    const char* hint;
    bool visible;
  };
  const Button kButtons[] = {
      {1, "新建", "新建仿真电路", true},   {2, "打开", "打开仿真文件", true},
      {3, "保存", "保存仿真文件", true},   {4, "模拟图", "保存为图片文件", false},
      {6, "撤销", "回到上一步操作", true}, {7, "重复", "继续下一步操作", true},
      {8, "帮助", "详细使用帮助", true},   {9, "关于", "", true},
      {10, "退出", "关闭仿真程序", true},
  };
  const ToolBar& bar = W().FileToolBar();
  auto& view = W().Unit<ToolBarView>("工具条_文件操作");
  // The nine buttons listed above and the separators at 0 and 5. The indexes matter beyond this
  // test, since click handling goes by them: 1 is New, 6 undo, 7 redo.
  ASSERT_EQ(bar.ButtonCount(), 11);
  EXPECT_TRUE(bar.Button(0)->separator);
  EXPECT_TRUE(bar.Button(5)->separator);
  for (const Button& expected : kButtons) {
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(bar.Button(expected.index)->text, expected.text);
    EXPECT_EQ(bar.Button(expected.index)->hint, expected.hint);
    // The image is decoded from its stored bytes, so a damaged picture fails here as well as one
    // of the wrong size.
    EXPECT_EQ(DecodePicture(bar.Button(expected.index)->image).size(), QSize(24, 24));
    QAction* action = view.ButtonAction(expected.index);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), expected.text);
    // Qt falls back to the action's text when no tool tip is set, so an empty hint would not be
    // read back as empty.
    if (*expected.hint) {
      EXPECT_EQ(action->toolTip().toStdString(), expected.hint);
    }
    // Asks the button's widget and not the bar's data, so it proves what is on the screen. The
    // picture button keeps its index 4 while hidden, which keeps the numbers after it in place.
    EXPECT_EQ(view.widgetForAction(action)->isVisible(), expected.visible);
  }
}

TEST_F(WindowTest, ComponentToolBarIsNeverShownAndStartsWithNothingChecked) {
  const char* const kTexts[] = {"删除", "设置",   "移动",   "画线", "",     "电源",   "灯泡",
                                "开关", "电流表", "电压表", "电阻", "电机", "变阻器", "电铃"};
  const ToolBar& bar = W().ComponentToolBar();
  ASSERT_EQ(bar.ButtonCount(), 15);
  EXPECT_TRUE(bar.Button(0)->separator);
  // Button 0 is the separator, so button i has text i - 1: button 1 is 删除 and button 14 is 电铃.
  for (int i = 1; i <= 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.Button(i)->text, kTexts[i - 1]);
    EXPECT_TRUE(bar.Button(i)->checkGroup);
    // Button 5, the one without a text, is the only one disabled.
    EXPECT_EQ(bar.Button(i)->enabled, i != 5);
    EXPECT_EQ(ToolBarGetButtonState(bar, i), 0);
  }
  EXPECT_EQ(bar.Button(2)->hint, "按下后单击元件设置其参数");
  EXPECT_EQ(bar.Button(13)->hint, "按下后创建变阻器");
  // The bar exists as data with its states, but no widget bears its name, so there is nothing that
  // could be shown.
  EXPECT_EQ(W().findChild<QWidget*>(QString::fromUtf8("工具条_元件操作")), nullptr);
}

TEST_F(WindowTest, RatingBoxesAreEditableWithTheirListsInOrderAndEmptyText) {
  const std::pair<const char*, const char*> kLists[] = {
      {"组合框_额定电压", "1.2 1.5 2.4 3 4.5 4.8 6 9 12 15 18 24 36 110 120 220 300"},
      {"组合框_最大电流", "0.1 0.15 0.2 0.25 0.3 0.4 0.5 0.6 0.8 1 1.5 2 3 6 9 12 15 20 30"},
      {"组合框_额定电阻", "1 2 5 10 20 50 100 200 500 1000 2000 5000 10000 20000 50000 100000"},
  };
  for (const auto& [name, items] : kLists) {
    SCOPED_TRACE(name);
    auto& box = W().Unit<QComboBox>(name);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
    // Joining the items checks their number, order and spelling at once; a missing or swapped
    // value changes the string.
    EXPECT_EQ(shown.join(' ').toStdString(), items);
    EXPECT_TRUE(box.isEditable());
    // Qt normally selects the first item when an empty box is filled, so -1 and the empty text
    // hold only if the selection is cleared after the list is in place.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(UnitContent(box), "");
  }
}

TEST_F(WindowTest, StatusBarHasFourteenPartsWithCaptionsAndTheWorkTip) {
  const StatusBar& bar = W().Status();
  // The first thirteen widths add up to 711, and the last part takes what is left of the bar's 982
  // pixels, which is 271.
  const int kWidths[] = {11, 55, 60, 55, 60, 55, 60, 55, 60, 55, 60, 55, 70, 982 - 711};
  const char* const kCaptions[] = {"元件名称", "额定电压", "最大电流",
                                   "额定电阻", "两端电压", "流经电流"};
  ASSERT_EQ(bar.PartCount(), 14);
  for (int part = 0; part < 14; ++part) {
    SCOPED_TRACE(part);
    EXPECT_EQ(bar.PartRect(part).width(), kWidths[part]);
    // Odd parts up to 11 hold captions and the even ones start empty for the values. Part 3 gives
    // index 1, 额定电压. Part 13 is odd too but would give index 6, past the six captions, so the
    // bound keeps it out.
    EXPECT_EQ(bar.PartText(part), part % 2 == 1 && part < 13 ? kCaptions[part / 2] : "");
  }
  EXPECT_EQ(bar.PartTip(13), "工作状态");
}

TEST_F(WindowTest, BoardIsWhiteWithTheArrowAndItsTemplatesHoldTheirPictures) {
  EXPECT_EQ(Board().BackColor(), 0xFFFFFFu);
  EXPECT_EQ(UnitMousePointer(Board()), kPointerDefault);
  EXPECT_EQ(Board().cursor().shape(), Qt::ArrowCursor);
  // Templates count from 1 and this array from 0, hence n - 1 below. Another template needs both a
  // size here and a higher loop bound.
  const QSize kSizes[] = {{40, 39}, {13, 15}, {12, 16}, {50, 10}, {221, 74}, {60, 60}, {150, 213}};
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(DecodePicture(Board().Template(n).Picture()).size(), kSizes[n - 1]) << n;
}

// The panel is hidden before the window first shows, so it is never seen at start.
TEST_F(WindowTest, SettingsPanelIsHiddenBeforeTheWindowShows) {
  EXPECT_FALSE(UnitVisible(W().SettingsPanel()));
  // The fixture's window has already been shown, so a second one is built and left unshown. It
  // proves that construction alone hides the panel.
  MainWindow fresh;
  EXPECT_FALSE(fresh.isVisible());
  EXPECT_FALSE(UnitVisible(fresh.SettingsPanel()));
}

}  // namespace
