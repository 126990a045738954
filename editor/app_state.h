#pragma once
// The application state every handler shares: the circuit's lists and counters
// and, beside them, the editor's own items, each under its own name.
#include <cstdint>

#include "model/circuit/circuit_state.h"
#include "model/circuit/list.h"
#include "model/circuit/wire.h"
#include "platform/bytes.h"

struct AppState : CircuitState {
  explicit AppState(CartoonBox& board) : CircuitState(board) {}

  List<Bytes> gLog;       // the operation log
  Bytes gLastRecord;      // the record last appended
  int32_t gLogCount = 0;  // records in force: the undo position
  int32_t gLogLimit = 0;  // redo limit
  int32_t gModified = 0;  // changed since loaded, emptied or saved

  int32_t gSelectedComponent = 0;  // 1-based index in gComponents, 0 = none
  int32_t gHitObject = 0;          // body pressed in the current click
  int32_t gHitWireHandle = 0;      // bend handle pressed in the current click
  int32_t gButtonDown = 0;
  BoardPoint gDownPoint;
  BoardPoint gDragPoint;

  // Releases every component, node record and wire, in that order.
  void ClearCircuit();
};
