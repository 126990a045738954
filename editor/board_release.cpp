// The board's release: finished moves and handle drags are logged, delete mode
// runs, a wire is drawn between the picked terminals, then the circuit is
// solved and redrawn. A release off the board ends the gesture where the board
// last showed it: its drags are logged there, but it deletes and wires nothing.
#include "editor/main_window.h"
#include "editor/operation_log.h"
#include "editor/records.h"
#include "model/circuit/nodes.h"
#include "model/circuit/solver.h"
#include "model/components/component.h"
#include "platform/cartoon_box.h"
#include "platform/message_box.h"

namespace {

// A pairing of A's start terminal with B's end terminal, as the wire step tests them.
struct Pairing {
  TerminalPairing number;
  int terminalA;
  int terminalB;
};
constexpr Pairing kPairings[] = {{1, 1, 1}, {2, 1, 2}, {3, 2, 1}, {4, 2, 2}};

int32_t TerminalObject(const Component& component, int terminal) {
  return terminal == 1 ? component.GetTerminal1() : component.GetTerminal2();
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
    const int count = s.gComponents.Count();
    for (int i = 1; i <= count; ++i) {
      for (int j = 1; j <= count; ++j) {
        if (j == i) continue;
        const Component& a = *s.gComponents.At(i);
        const Component& b = *s.gComponents.At(j);
        for (const Pairing& pairing : kPairings) {
          if (TerminalObject(a, pairing.terminalA) != s.gPickStart ||
              TerminalObject(b, pairing.terminalB) != s.gPickEnd)
            continue;
          const int32_t nodeA = TerminalNode(a, pairing.terminalA);
          if (nodeA != 0 && nodeA == TerminalNode(b, pairing.terminalB)) {
            ShowMessageBox("已连通，不要重复画线！", kMbOkExclamation, "温馨提示：");
            s.gPickStart = 0;
            s.gPickEnd = 0;
            return;
          }
          AppendRecord(s, AddWireRecord(pairing.number, a.GetId(), b.GetId()));
          AddWire(s, i, j, pairing.number);
          break;
        }
      }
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
