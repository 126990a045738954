// The board's press, drag, hover and double-click: they leave marks in the
// state that the release turns into logged edits.
#include "editor/component_kinds.h"
#include "editor/main_window.h"
#include "editor/operation_log.h"
#include "editor/records.h"
#include "editor/tool_buttons.h"
#include "editor/window_texts.h"
#include "model/components/component.h"
#include "model/components/kind.h"
#include "platform/board_operations.h"
#include "platform/cartoon_box.h"
#include "platform/unit.h"

// Begins a press. If a placing button is checked, its component is made, logged and the button
// cleared, so one press places at most one component.
void MainWindow::OnBoardMouseDown(int x, int y, int /*keyState*/) {
  AppState& s = *state_;
  s.gButtonDown = 1;
  s.gDownPoint = {x, y};
  // Both ends of the line that a drag from a terminal draws start at the pointer; OnBoardMouseMove
  // then advances this one.
  s.gDragPoint = {x, y};
  for (const PlacedKind& kind : kPlacedKinds) {
    if (!Checked(kind.button)) continue;
    std::unique_ptr<Component> component = kind.make(*board_);
    s.gComponentSerial += 1;
    component->SetId(s.gComponentSerial);
    component->Place(x - kind.dx, y - kind.dy);
    // The pointer is moved into the list next, so the record reads the component through this
    // reference. It logs the body's position as placed, not the pointer's.
    Component& placed = *component;
    s.gComponents.Append(std::move(component));
    AppendRecord(s, AddComponentRecord(placed.GetBodyX(), placed.GetBodyY(), placed.GetName()));
    // Placing is an edit the user must not lose by quitting unasked.
    s.gModified = 1;
    ToolBarClearButtonState(componentToolBar_, kind.button, kButtonChecked);
    break;
  }
  // Tests the flag and not the placing above, so an edit logged by an earlier release also reaches
  // the title here.
  if (s.gModified == 1) {
    SetUnitTitle(*this, std::string(texts::kEditedTitleHead) + "   " + dialog_.FileName + "   " +
                            texts::kEditedTitleTail);
  }
}

// Notes which body or bend handle was pressed, for OnBoardMouseUp to match. A terminal matches
// neither loop and leaves the marks alone.
void MainWindow::OnBoardObjectPressed(int object) {
  AppState& s = *state_;
  for (int i = 1; i <= s.gComponents.Count(); ++i) {
    Component& component = *s.gComponents.At(i);
    if (component.GetBody() != object) continue;
    ShowComponentInfo(component);
    // Stays set when a later press hits no body, unlike gHitObject, which the release resets.
    s.gSelectedComponent = i;
    s.gHitObject = object;
    break;
  }
  for (const auto& wire : s.gWires) {
    if (wire->GetHandle(1) == object || wire->GetHandle(2) == object) {
      s.gHitWireHandle = object;
      break;
    }
  }
}

namespace {
bool IsHandleOf(const Wire& wire, int object) {
  return wire.GetHandle(1) == object || wire.GetHandle(2) == object;
}
}  // namespace

void MainWindow::OnBoardObjectEnter(int object, int pressed) {
  AppState& s = *state_;
  BoardSetObjectTransparency(*board_, object, 50);
  for (const auto& wire : s.gWires) {
    // Overrides the half transparency set above: a bend handle turns opaque and grows to zoom 1000
    // until OnBoardObjectLeave shrinks it to 700.
    if (IsHandleOf(*wire, object)) {
      BoardSetObjectTransparency(*board_, object, 0);
      BoardSetObjectZoom(*board_, object, 1000);
    }
  }
  s.gLogLimit = s.gLog.Count();
  // Entering an object with the button down proposes a wire from the pressed object to this one;
  // the release checks that both are terminals.
  if (s.gButtonDown != 0) {
    s.gPickEnd = object;
    s.gPickStart = pressed;
  }
}

void MainWindow::OnBoardObjectLeave(int object, int /*pressed*/) {
  BoardSetObjectTransparency(*board_, object, 0);
  for (const auto& wire : state_->gWires) {
    if (IsHandleOf(*wire, object)) {
      BoardSetObjectZoom(*board_, object, 700);
      BoardSetObjectTransparency(*board_, object, 70);
    }
  }
}

void MainWindow::OnBoardMouseMove(int x, int y, int pressed) {
  AppState& s = *state_;
  if (s.gButtonDown != 1) return;
  board_->drawRop2 = 5;
  board_->penWidth = 2;
  for (const auto& component : s.gComponents) {
    // Bodies follow the pointer only in move mode. The moved mark lets the release log a whole
    // drag as one record.
    if (component->GetBody() == pressed && Checked(button::kMove)) {
      component->MoveTo(pressed, x, y);
      component->SetMoved(1);
    }
    // A rheostat's slider can be dragged without the move button.
    if (IsKind(*component, kind::kRheostat) && component->GetSlider() == pressed)
      component->MoveTo(pressed, x, y);
    if (component->GetTerminal1() == pressed || component->GetTerminal2() == pressed) {
      // Drawn inverting: the line of the last move is wiped by drawing it again.
      BoardDrawLine(*board_, s.gDownPoint.x, s.gDownPoint.y, s.gDragPoint.x, s.gDragPoint.y);
      // This end is remembered for wiping. Pressed at (10, 10) and moved to x = 20, then 30, the
      // second move redraws 10 to 20 and then draws 10 to 30.
      BoardDrawLine(*board_, s.gDownPoint.x, s.gDownPoint.y, x, y);
      s.gDragPoint = {x, y};
    }
  }
  for (const auto& wire : s.gWires) {
    if (wire->GetHandle(1) == pressed) {
      wire->DragHandle(1, x, y);
      // One mark serves both handles; the release tells them apart by gHitWireHandle.
      wire->SetHandleDragged(1);
    } else if (wire->GetHandle(2) == pressed) {
      wire->DragHandle(2, x, y);
      wire->SetHandleDragged(1);
    }
  }
}

void MainWindow::OnBoardObjectDoubleClick(int object) {
  for (const auto& component : state_->gComponents) {
    if (!IsKind(*component, kind::kSwitch) || component->GetBody() != object) continue;
    if (component->IsOpen() == 0) {
      // An open switch stays in the circuit as a very large resistance: 6 V across it drives only
      // 6 nA. Closing it restores 0.2. The handler itself neither solves nor redraws;
      // OnBoardMouseUp does both.
      component->SetResistance(1e9f);
      component->SetOpen(1);
    } else {
      component->SetResistance(0.2f);
      component->SetOpen(0);
    }
    break;
  }
}
