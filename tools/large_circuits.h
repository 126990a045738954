#pragma once
// Large circuits as the editor would log them, for the benchmarks and the
// fuzzer's seeds.
#include "tools/log_builder.h"

// `components` components of the nine kinds in rows of 30, each row wired in
// series and joined to the row below until there are `wires` wires (about 1.5
// per component); terminals already on one node get no second wire, as the
// editor refuses it.
LogBuilder LargeCircuit(int components, int wires);

// One power source at the top left and `components` - 1 components of the
// other kinds in rows of 30 below it, each wired by both terminals to the
// source's, as many parts on one pair of rails are: every wire runs from the
// source across the board to its component.
LogBuilder LadderCircuit(int components);

// An editing session of `records` records in rows of 30 components: each row
// placed and wired as above, then some of its components moved and rated, bend
// handles dragged, one wire and one component deleted.
LogBuilder EditingSession(int records);

// A log of `records` records that is mostly deletions: a chain of parts placed and
// wired in series, every other wire deleted one by one, then the parts one by one,
// each in the order given.
enum class DeletionOrder { kFromTheFront, kFromTheBack, kAtRandom };
LogBuilder DeletionSession(int records, DeletionOrder order = DeletionOrder::kFromTheFront);

// A log of `records` records or a few more that wires and deletes in turn, four parts
// at a time: two pairs wired, the pairs joined (a merge), then the first pair's wire and
// the last part deleted.
LogBuilder WiringAndDeletionSession(int records);
