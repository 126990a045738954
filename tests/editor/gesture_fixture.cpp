/*
 * Plays a random user against the real window. RandomGesture draws from a weighted table and calls
 * gestures through member pointers until one finds a target in the live circuit or on the panels.
 * That gesture writes its steps into line_ and sends Qt Test events, and the finished line joins
 * script_. Message boxes opened on the way are answered from the answers queue by the responder
 * that SetUp installs, so a gesture has to queue its answers and paths before it clicks. SetUp
 * also works out area, the board points that the target helpers rely on, so it must run before any
 * gesture.
 */
#include "tests/editor/gesture_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <limits>

#include "model/components/kind.h"
#include "platform/status_bar.h"
#include "platform/tool_bar_view.h"

namespace {

// The draws take their upper bound from size(), so a name added here is drawn without further
// changes; it must be the name of a radio box in the window.
constexpr std::array kKindRadios = {"单选框_电源",   "单选框_开关",   "单选框_电灯",
                                    "单选框_电阻",   "单选框_变阻器", "单选框_电动机",
                                    "单选框_电流器", "单选框_电压器", "单选框_电压器1"};
constexpr std::array kModeRadios = {"单选框_选择", "单选框_移动", "单选框_删除", "单选框_导线"};
constexpr std::array kRatingBoxes = {"组合框_额定电压", "组合框_最大电流", "组合框_额定电阻"};
// Typed texts: numbers, nonsense, the empty text, an infinite float, and two numbers whose
// floats hold "##" and "$$" in a record.
constexpr std::array kTypedTexts = {
    "0", "-3", "1e50", "abc", "", "12", "4.5", "0.25", "7", "10.196044921875", "0.64117431640625"};

// File tool bar buttons by index.
constexpr int kNewButton = 1, kOpenButton = 2, kSaveButton = 3, kUndoButton = 6, kRedoButton = 7;

std::string Text(QPoint p) {
  return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
}

}  // namespace

void GestureTest::SetUp() {
  WindowTest::SetUp();
  // A fatal error ends the process at once: the script is the only trace left.
  SetMessageBoxResponder([this](const MessageBoxCall& call) {
    // The gesture under way is not in script_ yet, so its steps so far are printed from line_
    // after the finished ones.
    if (call.caption == "错误")
      std::fprintf(stderr, "%snow: %s\n", ScriptText().c_str(), line_.c_str());
    messages.push_back(call);
    // A box that the gesture queued no answer for gets Cancel; queued answers are used up in
    // order, one per box.
    if (answers.empty()) return int(kAnswerCancel);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  });
  ASSERT_TRUE(folder_.isValid());
  // The folder belongs to this fixture object and goes with it, so a test never opens a document
  // left by another.
  documentPath_ = folder_.filePath("circuit.sy").toStdString();

  // geometry() is relative to a widget's parent, so subtracting the board's top gives board rows,
  // provided the three widgets share a parent. QRect::bottom() is the last row inside, hence the +
  // 1: a panel whose bottom() is 99 over a board starting at 40 gives top 60, and the area begins
  // at row 64.
  const int boardTop = Board().geometry().top();
  const int top = W().SettingsPanel().geometry().bottom() + 1 - boardTop;
  const int bottom = std::min(Board().height(), W().Status().geometry().top() - boardTop);
  // The window may stand partly off the screen, where the board gets no release.
  const QRect screen = W().screen()->geometry();
  const QRect onScreen(Board().mapFromGlobal(screen.topLeft()), screen.size());
  // Both corners are inside a QRect made from two points: on a board 800 wide the columns run from
  // 4 to 795, leaving four free on each side.
  area = QRect(QPoint(4, top + 4), QPoint(Board().width() - 5, bottom - 5))
             .intersected(onScreen.adjusted(4, 4, -5, -5));
}

// Numbers start at 1 and count finished gestures, so they agree with the gesture number a failing
// test reports.
std::string GestureTest::ScriptText() const {
  std::string text;
  for (std::size_t i = 0; i < script_.size(); ++i)
    text += std::to_string(i + 1) + ": " + script_[i] + "\n";
  return text;
}

std::string_view GestureTest::RandomGesture() {
  // From 16 components on, placing falls from 12 parts in 106 to 2 in 96, which slows the
  // circuit's growth and keeps room for other gestures.
  const bool crowded = S().gComponents.Count() >= 16;
  const struct {
    int weight;
    std::string_view name;
    Gesture gesture;
  } kGestures[] = {
      {crowded ? 2 : 12, "place", &GestureTest::PlaceComponent},
      {10, "move", &GestureTest::MoveBody},
      {20, "wire", &GestureTest::DrawWire},
      {7, "bend", &GestureTest::DragBendHandle},
      {4, "slide", &GestureTest::DragSlider},
      {6, "drag off", &GestureTest::DragOffTheBoard},
      {5, "double-click", &GestureTest::DoubleClickBody},
      {7, "delete", &GestureTest::DeleteSomething},
      {9, "rate", &GestureTest::SetRatingOfBody},
      {2, "rate shown", &GestureTest::UseShownPanel},
      {2, "click", &GestureTest::ClickEmptyBoard},
      {3, "hover", &GestureTest::Hover},
      {3, "choose", &GestureTest::ChooseAnyRadio},
      {1, "hide", &GestureTest::HidePanel},
      {6, "undo", &GestureTest::Undo},
      {4, "redo", &GestureTest::Redo},
      {2, "save", &GestureTest::Save},
      {2, "open", &GestureTest::Open},
      {1, "new", &GestureTest::New},
  };
  // Summed on every call because the first weight varies; the weights need not add up to 100.
  int total = 0;
  for (const auto& entry : kGestures) total += entry.weight;
  // Each gesture queues the answers and paths it needs; the checks read its boxes.
  answers.clear();
  paths.clear();
  messages.clear();
  dialogs.clear();
  sounds.clear();
  // The queues were emptied once, before the attempts, so a gesture that answers false must not
  // have queued anything. The loop ends because some gestures, placing among them, never decline.
  for (;;) {
    // Each entry owns as many rolls as its weight. With 12, 10 and 20 in front, a roll of 25
    // becomes 13, then 3, and stops at "wire". As roll is at most total, the walk cannot pass the
    // last entry.
    int roll = Uniform(1, total);
    const auto* chosen = std::begin(kGestures);
    while (roll > chosen->weight) roll -= (chosen++)->weight;
    line_.clear();
    if (!(this->*chosen->gesture)()) continue;
    script_.push_back(line_);
    // Views a string literal, so it outlives the local table. Tests compare these names, for
    // example to excuse "redo" and "open" from the modified check, so renaming one changes what is
    // checked.
    return chosen->name;
  }
}

// ---- gestures ------------------------------------------------------------------------

// Of a few random points, the one farthest from every body.
bool GestureTest::PlaceComponent() {
  QPoint best;
  // Below any real distance, so the first candidate is taken. On an empty circuit all six tie at
  // the largest int and the first stays.
  int bestDistance = -1;
  for (int i = 0; i < 6; ++i) {
    const QPoint candidate = RandomPoint();
    int distance = std::numeric_limits<int>::max();
    for (const auto& c : S().gComponents)
      distance = std::min(distance, (candidate - Centre(c->GetBody())).manhattanLength());
    if (distance > bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  ChooseTool(kKindRadios[Uniform(0, kKindRadios.size() - 1)]);
  ClickAt(best);
  return true;
}

bool GestureTest::MoveBody() {
  Component* component = RandomComponent();
  if (!component) return false;
  const std::optional<QPoint> from = ReachablePointOn(component->GetBody());
  if (!from) return false;
  // In the remaining cases the drag happens in whatever mode earlier gestures left.
  if (Chance(85)) ChooseTool("单选框_移动");
  Note("body of " + component->GetName());
  DragFromTo(*from, Chance(50) ? Near(*from, 150) : RandomPoint());
  return true;
}

// Mostly terminal to terminal of another component; sometimes to the same component's
// other terminal, or on through a terminal to the empty board.
bool GestureTest::DrawWire() {
  Component* a = RandomComponent();
  Component* b = RandomComponent();
  if (!a || !b) return false;
  const int32_t start = Chance(50) ? a->GetTerminal1() : a->GetTerminal2();
  int32_t end = Chance(50) ? b->GetTerminal1() : b->GetTerminal2();
  // Both ends are drawn independently, so they can be one component; nine in ten such pairs are
  // dropped. With a single component on the board, that is every pair.
  if (a == b && !Chance(10)) return false;
  // Replaces the drawn end, so that a wire within one component runs between its two different
  // terminals.
  if (a == b) end = start == a->GetTerminal1() ? a->GetTerminal2() : a->GetTerminal1();
  const std::optional<QPoint> from = ReachablePointOn(start);
  const std::optional<QPoint> to = ReachablePointOn(end);
  if (!from || !to) return false;
  if (Chance(30)) ChooseTool("单选框_导线");
  Note("terminal of " + a->GetName() + " to terminal of " + b->GetName());
  if (Chance(5)) {
    const QPoint beyond = Near(*to, 60);
    Note("press " + Text(*from) + ", move to " + Text(*to) + " and " + Text(beyond) +
         ", release there");
    MoveTo(*from);
    Press(*from);
    MoveTo(*to);
    MoveTo(beyond);
    Release(beyond);
    return true;
  }
  DragFromTo(*from, *to);
  return true;
}

bool GestureTest::DragBendHandle() {
  const ::Wire* wire = RandomWire();
  if (!wire) return false;
  const int n = Uniform(1, 2);
  const std::optional<QPoint> from = ReachablePointOn(wire->GetHandle(n));
  if (!from) return false;
  Note("bend handle " + std::to_string(n) + " of wire " + std::to_string(wire->GetId()));
  DragFromTo(*from, Near(*from, 120));
  return true;
}

bool GestureTest::DragSlider() {
  Component* rheostat = RandomComponent(kind::kRheostat);
  if (!rheostat) return false;
  const std::optional<QPoint> from = ReachablePointOn(rheostat->GetSlider());
  if (!from) return false;
  Note("slider of " + rheostat->GetName());
  // Mostly sideways: from (300,200) the target lies in x 200 to 400 and y 195 to 205, before
  // clamping.
  DragFromTo(*from, Clamped(*from + QPoint(Uniform(-100, 100), Uniform(-5, 5))));
  return true;
}

// A body, a slider, a bend handle or a terminal dragged across the board and let go off
// it, in whatever mode the tool box is in, or in move or delete mode.
bool GestureTest::DragOffTheBoard() {
  Component* component = RandomComponent();
  if (!component) return false;
  int object = component->GetBody();
  std::string what = "body of " + component->GetName();
  const int roll = Uniform(1, 100);
  // A roll whose target is missing falls through to the next branch: 15 on a component without a
  // slider picks a bend handle, or a terminal if there are no wires. Rolls above 60 keep the body.
  if (roll <= 20 && component->GetSlider() != 0) {
    object = component->GetSlider();
    what = "slider of " + component->GetName();
  } else if (roll <= 40 && RandomWire()) {
    // The call in the condition just asks whether a wire exists; this second draw chooses the one
    // used.
    const ::Wire* wire = RandomWire();
    const int n = Uniform(1, 2);
    object = wire->GetHandle(n);
    what = "bend handle " + std::to_string(n) + " of wire " + std::to_string(wire->GetId());
  } else if (roll <= 60) {
    object = Chance(50) ? component->GetTerminal1() : component->GetTerminal2();
    what = "terminal of " + component->GetName();
  }
  const std::optional<QPoint> from = ReachablePointOn(object);
  if (!from) return false;
  if (Chance(50)) ChooseTool(Chance(80) ? "单选框_移动" : "单选框_删除");
  const QPoint via = Near(*from, 150);
  Note(what + "; press " + Text(*from) + ", move to " + Text(via));
  // Events go to the QWindow in window coordinates, not straight to the board, so that Qt itself
  // decides which widget receives them. The widget that took the press keeps receiving moves and
  // the release after the cursor has left it.
  const auto onWindow = [&](QPoint boardPoint) { return Board().mapTo(&W(), boardPoint); };
  QWindow* window = W().windowHandle();
  QTest::mouseMove(window, onWindow(*from));
  QTest::mousePress(window, Qt::LeftButton, {}, onWindow(*from));
  // Multiplying before dividing makes the last step land exactly on via: a way of (100,-40) passes
  // (25,-10), (50,-20) and (75,-30).
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, onWindow(*from + (via - *from) * i / 4));
  const QPoint off = OffTheBoard();
  QTest::mouseMove(window, off);
  QTest::mouseRelease(window, Qt::LeftButton, {}, off);
  return true;
}

bool GestureTest::DoubleClickBody() {
  // An empty prefix admits every kind. If a switch is wanted and there is none, the gesture
  // declines and another is drawn.
  Component* component = RandomComponent(Chance(70) ? kind::kSwitch : std::string_view{});
  if (!component) return false;
  const std::optional<QPoint> at = ReachablePointOn(component->GetBody());
  if (!at) return false;
  Note("double-click " + Text(*at) + " on " + component->GetName());
  MoveTo(*at);
  DoubleClick(*at);
  return true;
}

// A body, bend handle 1, bend handle 2 (which deletes nothing) or the empty board.
bool GestureTest::DeleteSomething() {
  // Stays empty when there is no component or wire, or when no free point on it was found; one
  // check below covers all these cases.
  std::optional<QPoint> at;
  std::string what;
  const int roll = Uniform(1, 100);
  if (roll <= 45) {
    if (Component* component = RandomComponent()) {
      at = ReachablePointOn(component->GetBody());
      what = "body of " + component->GetName();
    }
  } else if (roll <= 95) {
    if (const ::Wire* wire = RandomWire()) {
      // Rolls 46 to 85 take handle 1 and 86 to 95 take handle 2.
      const int n = roll <= 85 ? 1 : 2;
      at = ReachablePointOn(wire->GetHandle(n));
      what = "bend handle " + std::to_string(n) + " of wire " + std::to_string(wire->GetId());
    }
  } else {
    at = RandomPoint();
    what = "the board";
  }
  if (!at) return false;
  // Chosen after the target is certain, since a gesture that declines must leave the window
  // untouched.
  ChooseTool("单选框_删除");
  Note(what);
  ClickAt(*at);
  return true;
}

bool GestureTest::SetRatingOfBody() {
  Component* component = RandomComponent();
  if (!component) return false;
  const std::optional<QPoint> at = ReachablePointOn(component->GetBody());
  if (!at) return false;
  ChooseTool("单选框_选择");
  Note("body of " + component->GetName());
  ClickAt(*at);
  // If the click leaves no panel showing, the gesture is just the click.
  if (W().SettingsPanel().isVisible()) UseRatingBox();
  return true;
}

// The panel's boxes act on whatever component is still selected, or on none.
bool GestureTest::UseShownPanel() {
  if (!W().SettingsPanel().isVisible()) return false;
  UseRatingBox();
  return true;
}

bool GestureTest::ClickEmptyBoard() {
  // Five tries for a point with no object, then the gesture declines. The tool is left as it is,
  // so the click's effect depends on earlier gestures.
  for (int i = 0; i < 5; ++i) {
    const QPoint at = RandomPoint();
    if (Board().ObjectAt(at.x(), at.y()) != 0) continue;
    ClickAt(at);
    return true;
  }
  return false;
}

// The hand passes over the board with the button up, entering what lies on its way.
bool GestureTest::Hover() {
  const QPoint from = RandomPoint();
  const QPoint to = Near(from, 200);
  Note("hover " + Text(from) + " to " + Text(to));
  for (int i = 0; i <= 8; ++i) MoveTo(from + (to - from) * i / 8);
  return true;
}

bool GestureTest::ChooseAnyRadio() {
  if (Chance(40))
    ChooseTool(kModeRadios[Uniform(0, kModeRadios.size() - 1)]);
  else
    ChooseTool(kKindRadios[Uniform(0, kKindRadios.size() - 1)]);
  return true;
}

bool GestureTest::HidePanel() {
  if (!W().SettingsPanel().isVisible()) return false;
  Note("click 按钮1_隐藏");
  QTest::mouseClick(&W().Unit("按钮1_隐藏"), Qt::LeftButton);
  return true;
}

bool GestureTest::Undo() {
  ClickFileButton(kUndoButton, "撤销");
  return true;
}

bool GestureTest::Redo() {
  ClickFileButton(kRedoButton, "重复");
  return true;
}

bool GestureTest::Save() {
  // Queued before the click, because what the click asks for is answered while it is still being
  // handled. A path left unused is dropped when the next gesture starts.
  paths.push_back(documentPath_);
  Note("path circuit.sy");
  ClickFileButton(kSaveButton, "保存");
  return true;
}

bool GestureTest::Open() {
  // Must come before the path to open: answering Yes queues a path for the save, which is asked
  // for first. If nothing has been saved yet, Yes gives the queue circuit.sy, then a cancelled
  // dialog, since the file is looked for before that save happens.
  AnswerSaveQuestion();
  if (QFileInfo::exists(QString::fromStdString(documentPath_))) {
    paths.push_back(documentPath_);
    Note("path circuit.sy");
  } else {
    paths.push_back(std::nullopt);
    Note("cancel the dialog");
  }
  ClickFileButton(kOpenButton, "打开");
  return true;
}

bool GestureTest::New() {
  AnswerSaveQuestion();
  ClickFileButton(kNewButton, "新建");
  return true;
}

// ---- steps ---------------------------------------------------------------------------

void GestureTest::Note(const std::string& text) {
  if (!line_.empty()) line_ += "; ";
  line_ += text;
}

void GestureTest::ChooseTool(const char* radioName) {
  // Steps are noted before they are carried out, so that a fatal error during one still shows it
  // in the responder's output.
  Note(std::string("choose ") + radioName);
  Choose(radioName);
}

void GestureTest::ClickAt(QPoint at) {
  Note("click " + Text(at));
  MoveTo(at);
  Click(at);
}

void GestureTest::DragFromTo(QPoint from, QPoint to) {
  Note("drag " + Text(from) + " to " + Text(to));
  MoveTo(from);
  Drag(from, to);
}

QPoint GestureTest::OffTheBoard() {
  // A window point over the part of the widget the window shows.
  const auto inside = [&](QWidget& widget, const char* name) {
    const QRect shown =
        QRect(widget.mapTo(&W(), QPoint(0, 0)), widget.size()).intersected(W().rect());
    // Hides the member of the same name, which holds board points; this one is in window points.
    // The visible part must be at least five pixels wide and high, or Uniform gets an empty range.
    const QRect area = shown.adjusted(2, 2, -2, -2);
    const QPoint point(Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom()));
    Note(std::string("off the board over ") + name + " at window " + Text(point) +
         ", release there");
    return point;
  };
  const int roll = Uniform(1, 3);
  if (roll == 1) return inside(W().Unit("图片框2"), "the tool box");
  if (roll == 2) return inside(W().Status(), "the status bar");
  // Left of or above the window: Qt Test warns of a point beyond its right or bottom edge.
  const QPoint outside = Chance(50) ? QPoint(-Uniform(5, 60), Uniform(-60, W().height() - 1))
                                    : QPoint(Uniform(-60, W().width() - 1), -Uniform(5, 60));
  // At least one coordinate is -5 or less, which is enough to be outside even if the other is
  // within the window, as in (-5,300).
  Note("outside the window at window " + Text(outside) + ", release there");
  return outside;
}

void GestureTest::ClickFileButton(int index, const char* caption) {
  Note(std::string("click ") + caption);
  auto* view = W().findChild<ToolBarView*>();
  // The caption serves the script alone; the index finds the button. With no position given, the
  // click lands at the widget's centre.
  QTest::mouseClick(view->widgetForAction(view->ButtonAction(index)), Qt::LeftButton);
}

// Asked only while the circuit is modified.
void GestureTest::AnswerSaveQuestion() {
  if (S().gModified != 1) return;
  const int roll = Uniform(1, 100);
  if (roll <= 60) {
    answers.push_back(kAnswerNo);
    Note("answer No");
  } else if (roll <= 80) {
    answers.push_back(kAnswerCancel);
    Note("answer Cancel");
  } else {
    answers.push_back(kAnswerYes);
    paths.push_back(documentPath_);
    Note("answer Yes; path circuit.sy");
  }
}

// Types a text over the box's text, or steps through its list with the arrow keys, each
// step choosing an item.
void GestureTest::UseRatingBox() {
  // Drawn without regard to the selected component's kind.
  const char* name = kRatingBoxes[Uniform(0, kRatingBoxes.size() - 1)];
  // A QComboBox has a line edit only while it is editable; otherwise this is null.
  QLineEdit* edit = W().Unit<QComboBox>(name).lineEdit();
  if (Chance(50)) {
    const std::string text = kTypedTexts[Uniform(0, kTypedTexts.size() - 1)];
    Note("select all in " + std::string(name) + " and type \"" + text + "\"");
    // With everything selected, the first key replaces the old text. Keys arrive one by one, so
    // the box also passes through partial texts, such as "-" on the way to "-3".
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no key at all, so Backspace removes the selection instead.
    if (text.empty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, QString::fromStdString(text));
    return;
  }
  const bool down = Chance(70);
  const int presses = Uniform(1, 3);
  Note(std::string("press ") + (down ? "Down" : "Up") + " " + std::to_string(presses) +
       " times in " + name);
  for (int i = 0; i < presses; ++i) QTest::keyClick(edit, down ? Qt::Key_Down : Qt::Key_Up);
}

// ---- targets -------------------------------------------------------------------------

QPoint GestureTest::RandomPoint() {
  return QPoint(Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom()));
}

QPoint GestureTest::Near(QPoint point, int reach) {
  // Offsets fill a square, not a circle, and those past the edge are pulled onto it: x 20 with an
  // offset of -100 becomes the area's left column.
  return Clamped(point + QPoint(Uniform(-reach, reach), Uniform(-reach, reach)));
}

QPoint GestureTest::Clamped(QPoint point) const {
  // std::clamp needs its low bound no greater than its high one, so the area must not be empty.
  return QPoint(std::clamp(point.x(), area.left(), area.right()),
                std::clamp(point.y(), area.top(), area.bottom()));
}

// The centre first, then random points of the object's picture, where nothing covers it.
std::optional<QPoint> GestureTest::ReachablePointOn(int object) {
  const QRect bounds(BoardGetObjectLeft(Board(), object), BoardGetObjectTop(Board(), object),
                     BoardGetObjectWidth(Board(), object), BoardGetObjectHeight(Board(), object));
  QPoint candidate = bounds.center();
  for (int i = 0; i < 40; ++i) {
    // The hit test must name this very object, so a point where another lies on top is refused, as
    // is one outside the hand's area.
    if (area.contains(candidate) && Board().ObjectAt(candidate.x(), candidate.y()) == object)
      return candidate;
    candidate =
        QPoint(Uniform(bounds.left(), bounds.right()), Uniform(bounds.top(), bounds.bottom()));
  }
  // Means that 40 tries found nothing, not that no such point exists.
  return std::nullopt;
}

Component* GestureTest::RandomComponent(std::string_view kindPrefix) {
  // These pointers are borrowed from the circuit. Callers take names and points from them before
  // sending the events that may delete the component.
  std::vector<Component*> found;
  for (const auto& c : S().gComponents)
    if (kindPrefix.empty() || IsKind(*c, kindPrefix)) found.push_back(c.get());
  if (found.empty()) return nullptr;
  return found[static_cast<std::size_t>(Uniform(0, static_cast<int>(found.size()) - 1))];
}

const ::Wire* GestureTest::RandomWire() {
  // Also keeps Uniform from being asked for a number from 1 to 0. Unlike the vector above, the
  // circuit's lists count from 1.
  if (S().gWires.Empty()) return nullptr;
  return S().gWires.At(Uniform(1, S().gWires.Count())).get();
}
