#pragma once
#include "platform/bytes.h"

struct AppState;

// Appends the record at the undo position, dropping the redo tail.
void AppendRecord(AppState& state, const Bytes& record);
