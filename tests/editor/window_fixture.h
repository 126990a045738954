#pragma once
// One real main window per test, shown on the offscreen platform, with its
// message boxes and file dialogs answered from queues and recorded, and
// gestures on the board driven by Qt Test mouse events.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/main_window.h"
#include "editor/tool_buttons.h"
#include "model/components/component.h"
#include "platform/board_operations.h"
#include "platform/cartoon_box.h"
#include "platform/common_dialog.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/sound.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxResponder([this](const MessageBoxCall& call) {
      messages.push_back(call);
      if (answers.empty()) return int(kAnswerCancel);
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    SetCommonDialogResponder([this](const CommonDialog& dialog) -> std::optional<std::string> {
      dialogs.push_back(dialog);
      if (paths.empty()) return std::nullopt;
      std::optional<std::string> path = paths.front();
      paths.pop_front();
      return path;
    });
    SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    SetSoundObserver([this](const Bytes& wav) { sounds.push_back(wav); });
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    messages.clear();  // the start-up's own message about the example document
  }

  void TearDown() override {
    window.reset();
    SetMessageBoxResponder([](const MessageBoxCall&) { return int(kAnswerCancel); });
    SetCommonDialogResponder(nullptr);
    SetUrlOpener(nullptr);
    SetSoundObserver(nullptr);
  }

  MainWindow& W() { return *window; }
  AppState& S() { return window->State(); }
  CartoonBox& Board() { return window->Board(); }
  Component& C(int index) { return *S().gComponents.At(index); }

  // Board gestures, in board coordinates.
  void Press(QPoint at) { QTest::mousePress(&Board(), Qt::LeftButton, Qt::NoModifier, at); }
  void MoveTo(QPoint at) { QTest::mouseMove(&Board(), at); }
  void Release(QPoint at) { QTest::mouseRelease(&Board(), Qt::LeftButton, Qt::NoModifier, at); }
  void Click(QPoint at) {
    Press(at);
    Release(at);
  }
  // As Qt delivers one: press, release, the double-click in place of the second press, release.
  void DoubleClick(QPoint at) {
    Click(at);
    QTest::mouseDClick(&Board(), Qt::LeftButton, Qt::NoModifier, at);
    Release(at);
  }
  // A drag in small steps, so every object on the way is entered.
  void Drag(QPoint from, QPoint to, int steps = 8) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * i / steps);
    Release(to);
  }

  QPoint TopLeft(int object) {
    return QPoint(BoardGetObjectLeft(Board(), object), BoardGetObjectTop(Board(), object));
  }
  // Whether the canvas under the objects is drawn on (wires are black, the board white).
  bool Inked(QPoint at) { return qGray(Board().Canvas().pixel(at)) < 128; }

  // A point inside a board object (its centre).
  QPoint Centre(int object) {
    return QPoint(BoardGetObjectLeft(Board(), object) + BoardGetObjectWidth(Board(), object) / 2,
                  BoardGetObjectTop(Board(), object) + BoardGetObjectHeight(Board(), object) / 2);
  }

  // The point nearest the object's centre where the board hits that object, for
  // bodies whose centre is transparent or covered by a needle or rotor.
  QPoint PointOn(int object) {
    const QPoint centre = Centre(object);
    const int left = BoardGetObjectLeft(Board(), object);
    const int top = BoardGetObjectTop(Board(), object);
    std::optional<QPoint> nearest;
    for (int y = top; y < top + BoardGetObjectHeight(Board(), object); ++y) {
      for (int x = left; x < left + BoardGetObjectWidth(Board(), object); ++x) {
        if (Board().ObjectAt(x, y) != object) continue;
        const QPoint point(x, y);
        if (!nearest || (point - centre).manhattanLength() < (*nearest - centre).manhattanLength())
          nearest = point;
      }
    }
    EXPECT_TRUE(nearest) << "object " << object << " shows nowhere on the board";
    return nearest.value_or(centre);
  }

  // Chooses a tool-box entry by clicking its radio box.
  void Choose(const char* radioName) {
    QTest::mouseClick(&W().Unit(radioName), Qt::LeftButton, Qt::NoModifier, QPoint(38, 12));
  }
  // Places a component by choosing its radio box and clicking the board.
  Component& Place(const char* radioName, QPoint at) {
    Choose(radioName);
    Click(at);
    return C(S().gComponents.Count());
  }
  // Draws a wire from a terminal of one component to a terminal of another.
  void Wire(int32_t fromTerminal, int32_t toTerminal) {
    Drag(Centre(fromTerminal), Centre(toTerminal));
  }

  std::unique_ptr<MainWindow> window;
  std::vector<MessageBoxCall> messages;
  std::deque<int> answers;
  std::vector<CommonDialog> dialogs;
  std::deque<std::optional<std::string>> paths;
  std::vector<std::string> opened;
  std::vector<Bytes> sounds;
};
