/*
 * Checks the Unit functions on plain Qt widgets: geometry, visibility, texts, mouse pointers and
 * dragging by a caption message. A separate test covers the part layout of StatusBar. The fixture
 * nests a heading in a panel in a window that stays hidden unless a test shows it.
 */
#include "platform/unit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "platform/status_bar.h"

namespace {

class UnitTest : public ::testing::Test {
 protected:
  UnitTest() : panel_(new QWidget(&window_)), heading_(new QLabel(panel_)) {
    window_.resize(898, 668);
    panel_->setGeometry(102, 66, 784, 71);
    heading_->setGeometry(5, 4, 774, 28);
  }
  // Declared first because panel_ is built with it as parent. The window owns the panel and the
  // panel the heading, so neither raw pointer is deleted by hand.
  QWidget window_;
  QWidget* panel_;
  QLabel* heading_;
};

TEST_F(UnitTest, MoveKeepsEveryOmittedValue) {
  UnitMove(*panel_, 100, 55, 787, std::nullopt);
  EXPECT_EQ(panel_->geometry(), QRect(100, 55, 787, 71));
  // The new width comes from the panel just moved: 787 - 10 = 777.
  UnitMove(*heading_, std::nullopt, std::nullopt, UnitWidth(*panel_) - 10);
  EXPECT_EQ(heading_->geometry(), QRect(5, 4, 777, 28));
  UnitMove(*heading_, 516);
  EXPECT_EQ(UnitLeft(*heading_), 516);
  EXPECT_EQ(UnitTop(*heading_), 4);
  EXPECT_EQ(UnitHeight(*heading_), 28);
}

TEST_F(UnitTest, VisibleIsTheUnitsOwnFlag) {
  SetUnitVisible(*panel_, false);
  EXPECT_FALSE(UnitVisible(*panel_));
  SetUnitVisible(*panel_, true);
  // Qt's isVisible() is false for a child of a hidden window, so the function has to report the
  // widget's own setting instead.
  EXPECT_TRUE(UnitVisible(*panel_));  // although its window is not shown
  EXPECT_FALSE(panel_->isVisible());
}

TEST_F(UnitTest, TextsAndPointers) {
  SetUnitCaption(*heading_, "灯泡3");
  EXPECT_EQ(UnitCaption(*heading_), "灯泡3");
  SetUnitTitle(window_, "Vantoril  1.0");
  EXPECT_EQ(UnitTitle(window_), "Vantoril  1.0");

  QComboBox box(&window_);
  box.setEditable(true);
  box.addItems({"1.2", "220"});
  EXPECT_EQ(UnitContent(box), "1.2");
  // Typed text that matches no item is still the content.
  box.setEditText("１２");
  EXPECT_EQ(UnitContent(box), "１２");

  SetUnitMousePointer(*panel_, kPointerMoveAll);
  EXPECT_EQ(UnitMousePointer(*panel_), kPointerMoveAll);
  EXPECT_EQ(panel_->cursor().shape(), Qt::SizeAllCursor);
  SetUnitMousePointer(*panel_, kPointerDefault);
  // The default pointer removes the panel's own cursor instead of setting an arrow, so the
  // parent's applies again.
  EXPECT_FALSE(panel_->testAttribute(Qt::WA_SetCursor));
}

TEST_F(UnitTest, CaptionDragMovesThePanelWithTheMouseUntilRelease) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  const QPoint press(40, 30);  // on the heading, which lets the press through
  // Puts the real cursor where the simulated press happens, so both agree on the starting point of
  // the drag.
  QCursor::setPos(heading_->mapToGlobal(press));
  QTest::mousePress(heading_, Qt::LeftButton, {}, press);
  UnitSendMessage(*panel_, kWmNcLButtonDown, kHtCaption, 0);
  QTest::mouseMove(heading_, press + QPoint(30, 20));
  // The panel started at (102, 66) and moves by the mouse's (30, 20).
  EXPECT_EQ(panel_->pos(), QPoint(132, 86));
  QTest::mouseRelease(heading_, Qt::LeftButton, {}, press + QPoint(30, 20));
  QTest::mouseMove(heading_, press + QPoint(100, 100));
  EXPECT_EQ(panel_->pos(), QPoint(132, 86));
}

TEST(StatusBar, LaysOutItsPartsAndTheLastFillsTheRest) {
  StatusBar bar;
  bar.resize(982, 20);
  bar.SetParts({11, 55, 60, StatusBar::kRestOfBar});
  StatusBarSetPartText(bar, 2, "未选择");
  bar.SetPartTip(3, "工作状态");
  StatusBarSetPartText(bar, 14, "ignored");
  EXPECT_EQ(bar.PartText(2), "未选择");
  EXPECT_EQ(bar.PartTip(3), "工作状态");
  // A part starts where the widths before it end: 11 + 55 = 66. The last one starts at 126 and
  // gets 982 - 126 = 856, or 374 once the bar is 500 wide.
  EXPECT_EQ(bar.PartRect(2), QRect(66, 0, 60, 20));
  EXPECT_EQ(bar.PartRect(3), QRect(126, 0, 856, 20));
  bar.show();
  bar.resize(500, 20);
  EXPECT_EQ(bar.PartRect(3).width(), 374);
}

}  // namespace
