#pragma once
// The document Save would write of a log, read back as Open reads it.
#include <optional>

#include "model/circuit/list.h"
#include "platform/bytes.h"

class CartoonBox;

// The records of the document that Save writes of records 1 to count of the log, parsed
// as Open parses it; nothing when it does not parse. The log itself is left as it is:
// the save's compaction works on a copy, on a state of the board given.
std::optional<List<Bytes>> SavedRecords(const List<Bytes>& log, int32_t count, CartoonBox& board);
