// The board's release: finished moves and handle drags are logged, delete mode
// runs, a wire is drawn between the picked terminals, then the circuit is
// solved and redrawn. A release off the board ends the gesture where the board
// last showed it: its drags are logged there, but it deletes and wires nothing.
#include "editor/main_window.h"
#include "editor/operation_log.h"
#include "editor/records.h"
#include "editor/terminal_index.h"
#include "model/circuit/nodes.h"
#include "model/circuit/solver.h"
#include "model/components/component.h"
#include "platform/cartoon_box.h"
#include "platform/message_box.h"

namespace {

// The pairing of A's start terminal with B's end terminal: 1 for terminal 1 to
// terminal 1, 2 for 1 to 2, 3 for 2 to 1, 4 for 2 to 2.
TerminalPairing PairingOf(int terminalA, int terminalB) {
  return static_cast<TerminalPairing>(2 * (terminalA - 1) + terminalB);
}

int32_t TerminalNode(const Component& component, int terminal) {
  return terminal == 1 ? component.GetNode1() : component.GetNode2();
}

}  // namespace

void MainWindow::OnBoardMouseUp(int x, int y, int /*keyState*/) {
  AppState& s = *state_;
  const bool offTheBoard = board_->ReleasedOffTheBoard();
  s.gButtonDown = 0;
  ResetStatusBar();

  for (const auto& component : s.gComponents) {
    if (component->GetBody() != s.gHitObject || component->GetMoved() != 1) continue;
    AppendRecord(s, MoveComponentRecord(x, y, component->GetId()));
    s.gModified = 1;
    component->SetMoved(0);
    for (const auto& wire : s.gWires)
      if (wire->GetComponentA() == component->GetId() ||
          wire->GetComponentB() == component->GetId())
        wire->RouteHandles();
    break;
  }

  [&] {
    for (const auto& wire : s.gWires) {
      for (int n = 1; n <= 2; ++n) {
        if (wire->GetHandle(n) != s.gHitWireHandle || wire->GetHandleDragged() != 1) continue;
        AppendRecord(s, MoveWireHandleRecord(static_cast<uint8_t>(n), x, y, wire->GetId()));
        wire->SetHandleDragged(0);
        s.gModified = 1;
        return;
      }
    }
  }();

  if (!offTheBoard) HandleDeleteMode();

  if (offTheBoard) {
    s.gPickStart = 0;
    s.gPickEnd = 0;
  } else if (s.gPickStart != 0 && s.gPickEnd != 0 && s.gPickStart != s.gPickEnd) {
    // Every terminal belongs to one component, so the start and the end name
    // at most one pair of components, A holding the start and B the end.
    const TerminalIndex terminals(s.gComponents);
    const auto start = terminals.Find(s.gPickStart);
    const auto end = terminals.Find(s.gPickEnd);
    if (start && end && start->component != end->component) {
      const Component& a = *s.gComponents.At(start->component);
      const Component& b = *s.gComponents.At(end->component);
      const int32_t nodeA = TerminalNode(a, start->terminal);
      if (nodeA != 0 && nodeA == TerminalNode(b, end->terminal)) {
        ShowMessageBox("已连通，不要重复画线！", kMbOkExclamation, "温馨提示：");
        s.gPickStart = 0;
        s.gPickEnd = 0;
        return;
      }
      const TerminalPairing pairing = PairingOf(start->terminal, end->terminal);
      AppendRecord(s, AddWireRecord(pairing, a.GetId(), b.GetId()));
      AddWire(s, start->component, end->component, pairing);
    }
    s.gPickStart = 0;
    s.gPickEnd = 0;
    s.gModified = 1;
  }

  SolveCircuit(s);
  RedrawBoard();
  s.gHitWireHandle = 0;
  s.gHitObject = 0;
}
