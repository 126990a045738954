/*
 * Tests the tool bar's button states first on the ToolBar model alone, then through a ToolBarView.
 * Indexes count separators and hidden buttons too. Setting a state in the model unchecks the other
 * buttons of the same run, and the view passes clicks to the model and follows its changes.
 */
#include "platform/tool_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "platform/tool_bar_view.h"

namespace {

// Like the component tool bar: a separator, then buttons 1 to 14 in one
// check group (5 disabled among them).
class ComponentToolBar : public ::testing::Test {
 protected:
  ComponentToolBar() : bar_("工具条_元件操作") {
    // The separator takes index 0, so button i of the loop sits at index i.
    bar_.AddSeparator();
    for (int i = 1; i <= 14; ++i) {
      ToolBarButton button;
      button.checkGroup = true;
      button.enabled = i != 5;
      bar_.AddButton(button);
    }
  }

  // Compares the whole state with kButtonChecked instead of testing one bit, so a button with
  // further bits set is left out.
  std::vector<int> Checked() const {
    std::vector<int> checked;
    for (int i = 0; i < bar_.ButtonCount(); ++i) {
      if (ToolBarGetButtonState(bar_, i) == kButtonChecked) {
        checked.push_back(i);
      }
    }
    return checked;
  }

  ToolBar bar_;
};

TEST_F(ComponentToolBar, KeepsAtMostOneButtonOfTheRunChecked) {
  EXPECT_EQ(Checked(), std::vector<int>{});
  ToolBarSetButtonState(bar_, 3, kButtonChecked);
  ToolBarSetButtonState(bar_, 7, kButtonChecked);
  EXPECT_EQ(Checked(), std::vector<int>{7});
  ToolBarClearButtonState(bar_, 7, kButtonChecked);
  EXPECT_EQ(Checked(), std::vector<int>{});
}

TEST_F(ComponentToolBar, CountsAButtonCheckedOnlyWhenItsStateIsExactlyOne) {
  // 1 | 2 gives state 3, which is not counted as checked; clearing bit 2 leaves 1, which is.
  ToolBarSetButtonState(bar_, 2, kButtonChecked | 2);
  EXPECT_EQ(ToolBarGetButtonState(bar_, 2), 3);
  EXPECT_EQ(Checked(), std::vector<int>{});
  ToolBarClearButtonState(bar_, 2, 2);
  EXPECT_EQ(Checked(), std::vector<int>{2});
}

TEST_F(ComponentToolBar, SeparatorsBreakTheRunAndIgnoreStates) {
  bar_.AddSeparator();  // 15
  ToolBarButton button;
  button.checkGroup = true;
  bar_.AddButton(button);  // 16: a run of its own
  ToolBarSetButtonState(bar_, 4, kButtonChecked);
  ToolBarSetButtonState(bar_, 16, kButtonChecked);
  // Neither the separator at 15 nor the missing index 99 takes a state, and neither call disturbs
  // the buttons checked at 4 and 16.
  ToolBarSetButtonState(bar_, 15, kButtonChecked);
  ToolBarSetButtonState(bar_, 99, kButtonChecked);
  EXPECT_EQ(Checked(), (std::vector<int>{4, 16}));
  EXPECT_EQ(ToolBarGetButtonState(bar_, -1), 0);
}

TEST(ToolBarView, ShowsTheButtonsAndReportsClicksWithTheirIndex) {
  ToolBar bar("工具条_文件操作");
  bar.AddSeparator();
  ToolBarButton button;
  button.text = "新建";
  button.hint = "新建仿真电路";
  bar.AddButton(button);
  button.text = "模拟图";
  // The hidden button still uses up index 2, so the next one is 3, as the clicks below confirm.
  button.visible = false;
  bar.AddButton(button);
  button.text = "设置";
  button.visible = true;
  button.checkGroup = true;
  bar.AddButton(button);
  std::vector<int> clicks;
  bar.onButtonClicked = [&](int index) { clicks.push_back(index); };

  ToolBarView view(bar);
  view.resize(276, 48);
  view.show();
  // A separator has no button action to return.
  ASSERT_EQ(view.ButtonAction(0), nullptr);
  EXPECT_EQ(view.ButtonAction(1)->text(), "新建");
  EXPECT_EQ(view.ButtonAction(1)->toolTip(), "新建仿真电路");
  EXPECT_FALSE(view.ButtonAction(2)->isVisible());

  QTest::mouseClick(view.widgetForAction(view.ButtonAction(1)), Qt::LeftButton);
  QTest::mouseClick(view.widgetForAction(view.ButtonAction(3)), Qt::LeftButton);
  EXPECT_EQ(clicks, (std::vector<int>{1, 3}));
  // The click checked the button in the model as well as in the view; clearing it in the model
  // then unchecks the action without another click.
  EXPECT_EQ(ToolBarGetButtonState(bar, 3), kButtonChecked);
  EXPECT_TRUE(view.ButtonAction(3)->isChecked());
  ToolBarClearButtonState(bar, 3, kButtonChecked);
  EXPECT_FALSE(view.ButtonAction(3)->isChecked());
}

}  // namespace
