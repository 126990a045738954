/*
 * Adds a record at the current log position, first erasing undone ones: at count 3 of 5, records 4
 * and 5 go and the new one becomes the fourth.
 */
#include "editor/operation_log.h"

#include "editor/app_state.h"

void AppendRecord(AppState& state, const Bytes& record) {
  state.gLastRecord = record;
  state.gLogCount += 1;
  auto& records = state.gLog.Items();
  if (static_cast<int>(records.size()) >= state.gLogCount)
    records.erase(records.begin() + (state.gLogCount - 1), records.end());
  state.gLog.Append(state.gLastRecord);
}
