// Delete mode: one click on the board deletes a component with its wires, or
// a wire by its first bend handle, and ends the mode with the delete sound.
#include "assets/assets.h"
#include "editor/main_window.h"
#include "editor/operation_log.h"
#include "editor/records.h"
#include "editor/removal.h"
#include "editor/tool_buttons.h"
#include "model/circuit/nodes.h"
#include "platform/cartoon_box.h"
#include "platform/sound.h"
#include "platform/unit.h"

void MainWindow::HandleDeleteMode() {
  AppState& s = *state_;
  if (Checked(button::kDelete) && s.gHitObject != 0 && s.gSelectedComponent != 0) {
    // The record is built while the component still holds its id; its wires go first.
    const int32_t id = s.gComponents.At(s.gSelectedComponent)->GetId();
    RemoveComponent(s, id);
    AppendRecord(s, DeleteComponentRecord(id));
    s.gModified = 1;
    s.gSelectedComponent = 0;
  }
  if (!Checked(button::kDelete)) return;

  for (int j = 1; j <= s.gWires.Count(); ++j) {
    Wire& wire = *s.gWires.At(j);
    if (s.gHitWireHandle == 0 || wire.GetHandle(1) != s.gHitWireHandle) continue;
    AppendRecord(s, DeleteWireRecord(wire.GetId()));
    RemoveWire(s, wire);
    break;
  }
  PruneWiresAndNodes(s);
  s.gModified = 1;
  ToolBarClearButtonState(componentToolBar_, button::kDelete, kButtonChecked);
  PlaySoundBytes(assets::DeleteSound());
  SetUnitMousePointer(*board_, kPointerDefault);
}
