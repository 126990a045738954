// Start-up and layout: the state a start leaves, the board and the panel laid
// out from the window's size at start, maximised and restored, the close box's
// web question, and the order the window's parts go in.
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "platform/status_bar.h"
#include "platform/tool_bar_view.h"
#include "platform/unit.h"
#include "window_fixture.h"

namespace {

QRect Outer(const QWidget& unit) {
  return QRect(UnitLeft(unit), UnitTop(unit), UnitWidth(unit), UnitHeight(unit));
}

class LayoutTest : public WindowTest {
 protected:
  // The layout the resize handler gives a window W x H with a 48-pixel tool bar.
  void ExpectLaidOutFor(int width, int height) {
    EXPECT_EQ(Outer(Board()), QRect(99, 51, width - 110, height - 48));
    EXPECT_EQ(Outer(W().SettingsPanel()), QRect(100, 55, width - 111, 71));
    EXPECT_EQ(UnitWidth(W().Unit("标签2")), width - 111 - 10);
    EXPECT_EQ(UnitLeft(W().Unit("标签10")), width - 257 - 125);
  }
  // Waits until the window system has given the window its new state.
  bool WaitForSize(QSize outer) {
    return QTest::qWaitFor([&] { return W().frameGeometry().size() == outer; }, 2000);
  }
};

// The example document is missing beside the test program: start-up says so
// while the window is still hidden, and opens on an empty board.
TEST(StartUp, AMissingExampleDocumentIsReportedBeforeTheWindowShows) {
  std::vector<std::pair<MessageBoxCall, bool>> shown;
  QWidget* window = nullptr;
  SetMessageBoxResponder([&](const MessageBoxCall& call) {
    shown.emplace_back(call, window && window->isVisible());
    return int(kAnswerCancel);
  });
  auto created = std::make_unique<MainWindow>();
  window = created.get();
  created->show();
  SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first.text, "文件已损坏!");
  EXPECT_EQ(shown[0].first.flags, kMbOk);
  EXPECT_EQ(shown[0].first.caption, "信息：");
  EXPECT_FALSE(shown[0].second);
}

TEST_F(LayoutTest, AStartLeavesAnEmptyLogNothingSelectedOrCheckedAndTheArrow) {
  EXPECT_EQ(S().gLogCount, 0);
  EXPECT_EQ(S().gLogLimit, 0);
  EXPECT_EQ(S().gLog.Count(), 0);
  EXPECT_EQ(S().gModified, 0);
  EXPECT_EQ(S().gSelectedComponent, 0);
  EXPECT_EQ(S().gHitObject, 0);
  EXPECT_EQ(S().gComponents.Count(), 0);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(ToolBarGetButtonState(W().ComponentToolBar(), i), 0);
  for (QRadioButton* radio : W().findChildren<QRadioButton*>()) EXPECT_FALSE(radio->isChecked());
  EXPECT_EQ(UnitMousePointer(Board()), kPointerDefault);
  EXPECT_FALSE(UnitVisible(W().SettingsPanel()));
  EXPECT_EQ(W().Status().PartText(2), "");
}

TEST_F(LayoutTest, TheFormsSizeGivesTheBoardAndPanelTheirStartingLayout) {
  ASSERT_EQ(UnitHeight(W().Unit("工具条_文件操作")), 48);
  ExpectLaidOutFor(898, 668);
  EXPECT_EQ(Outer(Board()), QRect(99, 51, 788, 620));
  EXPECT_EQ(UnitWidth(W().SettingsPanel()), 787);
  EXPECT_EQ(UnitWidth(W().Unit("标签2")), 777);
  EXPECT_EQ(UnitLeft(W().Unit("标签10")), 516);
}

TEST_F(LayoutTest, MaximisingLaysTheWindowOutAgainAndRestoringGoesBack) {
  Component& bulb = Place("单选框_电灯", QPoint(300, 300));
  Choose("单选框_选择");
  Click(Centre(bulb.GetBody()));
  UnitMove(W().SettingsPanel(), 300, 200);

  W().showMaximized();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  ASSERT_NE(screen, QSize(898, 668));
  ASSERT_TRUE(WaitForSize(screen));
  const int width = UnitWidth(W()), height = UnitHeight(W());
  ExpectLaidOutFor(width, height);
  EXPECT_TRUE(UnitVisible(W().SettingsPanel()));
  EXPECT_EQ(S().gSelectedComponent, 1);

  W().showNormal();
  ASSERT_TRUE(WaitForSize(QSize(898, 668)));
  ExpectLaidOutFor(898, 668);
}

TEST_F(LayoutTest, TheBorderIsFixedAtTheFormsSize) {
  W().resize(600, 400);
  ASSERT_TRUE(WaitForSize(QSize(898, 668)));
  ExpectLaidOutFor(898, 668);
}

TEST_F(LayoutTest, AResizeRedrawsWithoutASolve) {
  Component& bulb = Place("单选框_电灯", QPoint(300, 300));
  bulb.SetPotential1(123.0f);
  BoardDrawLine(Board(), 20, 560, 80, 560);
  W().OnMainWindowResized();
  EXPECT_EQ(Board().Canvas().pixel(50, 560), 0xFFFFFFFF);
  EXPECT_FLOAT_EQ(bulb.GetPotential1(), 123.0f);
}

TEST_F(LayoutTest, ADoubleClickOnTheWindowChangesNothing) {
  Place("单选框_电灯", QPoint(300, 300));
  const int count = S().gLogCount, modified = S().gModified;
  QTest::mouseDClick(&W(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 500));
  EXPECT_EQ(S().gLogCount, count);
  EXPECT_EQ(S().gModified, modified);
  EXPECT_EQ(S().gComponents.Count(), 1);
  EXPECT_TRUE(messages.empty());
}

// The file tool bar's view lets go of its bar as it goes, so it must go while the bar, a
// member of the window, still stands.
TEST_F(LayoutTest, TheToolBarViewGoesBeforeItsBar) {
  MainWindow* closing = window.get();
  std::string barSeen;
  QObject::connect(&W().Unit<ToolBarView>("工具条_文件操作"), &QObject::destroyed,
                   [&] { barSeen = closing->FileToolBar().Name(); });
  window.reset();
  EXPECT_EQ(barSeen, "工具条_文件操作");
}

}  // namespace
