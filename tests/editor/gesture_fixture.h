#pragma once
// A user's random gestures on the real window: the tool box, the board, the settings
// panel's combo boxes and the file tool bar, driven by Qt Test events. Each gesture is
// written down as one line of the radio boxes, mouse points, keys, answers and paths it
// used, so that a failing seed can be followed by hand. The hand moves to each press
// point before pressing, as a real hand does, and keeps within the board's visible area.
#include <QRect>
#include <QTemporaryDir>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "window_fixture.h"

class GestureTest : public WindowTest {
 protected:
  void SetUp() override;

  // Makes one gesture, adds its line to the script and answers the gesture's name. The
  // queues and records of message boxes and dialogs hold that gesture's alone.
  std::string_view RandomGesture();
  // The script so far, one numbered line per gesture.
  std::string ScriptText() const;
  void Seed(unsigned seed) { random_.seed(seed); }
  const std::string& DocumentPath() const { return documentPath_; }

  QRect area;  // board points the hand uses: below the settings panel, above the status bar

 private:
  using Gesture = bool (GestureTest::*)();

  // Gestures; each answers false, having done nothing, when the circuit offers no target.
  bool PlaceComponent();
  bool MoveBody();
  bool DrawWire();
  bool DragBendHandle();
  bool DragSlider();
  bool DragOffTheBoard();
  bool DoubleClickBody();
  bool DeleteSomething();
  bool SetRatingOfBody();
  bool UseShownPanel();
  bool ClickEmptyBoard();
  bool Hover();
  bool ChooseAnyRadio();
  bool HidePanel();
  bool Undo();
  bool Redo();
  bool Save();
  bool Open();
  bool New();

  // Steps of a gesture, each written down.
  void Note(const std::string& text);
  void ChooseTool(const char* radioName);
  void ClickAt(QPoint at);
  void DragFromTo(QPoint from, QPoint to);
  // A point of the window off the board, over the tool box, the status bar or outside the
  // window, written down by its name.
  QPoint OffTheBoard();
  void ClickFileButton(int index, const char* caption);
  void AnswerSaveQuestion();
  void UseRatingBox();

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  QPoint RandomPoint();
  QPoint Near(QPoint point, int reach);
  QPoint Clamped(QPoint point) const;
  // A point of the area where the board hits the object, if one is found.
  std::optional<QPoint> ReachablePointOn(int object);
  Component* RandomComponent(std::string_view kindPrefix = {});
  const ::Wire* RandomWire();  // ::Wire: the fixture's Wire draws one

  std::mt19937 random_;
  std::vector<std::string> script_;
  std::string line_;
  QTemporaryDir folder_;
  std::string documentPath_;
};
