#pragma once
// The "*.sy" circuit document: a header, the records each followed by "$$",
// and an end marker, the three pieces separated by "##".
#include <optional>

#include "model/circuit/list.h"
#include "platform/bytes.h"

struct AppState;

// Compacts records 1 to gLogCount (a later "*", "/" or "," record blanks an
// earlier one of the same kind and key) and answers the document body.
Bytes SerializeOperationLog(AppState& state);
// The whole document around a body.
Bytes DocumentBytes(const Bytes& body);
// The records of a document, or nothing when it is damaged.
std::optional<List<Bytes>> ParseDocument(const Bytes& bytes);
// Whether a document made of the compacted log reads back as exactly the
// records it was made of: a record holding "##" or "$$" (or ending in "$")
// would cut it apart, and the circuit would be lost.
bool ReadsBackWhole(const AppState& state, const Bytes& document);
