/*
 * Builds synthetic editing logs through LogBuilder, relying on ids that run 1, 2, 3 in placing
 * order, so positions, kinds and wire ends are computed from ids. LargeCircuit and EditingSession
 * work through RowBuilder, which asks Nodes before each wire and skips one whose terminals already
 * connect. The other three generators pick wires that cannot repeat a connection, so they write to
 * the log directly.
 */
#include "tools/large_circuits.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_set>
#include <vector>

#include "model/components/kind.h"

namespace {

constexpr int kRowLength = 30;
constexpr int kPitchX = 110;
constexpr int kPitchY = 130;

// The component with the id, of the nine kinds in turn, in its place in the rows.
void PlaceInRows(LogBuilder& log, int32_t id) {
  const int column = (id - 1) % kRowLength;
  const int row = (id - 1) / kRowLength;
  log.Place(kind::kWords[static_cast<std::size_t>(id - 1) % kind::kWords.size()],
            20 + kPitchX * column, 20 + kPitchY * row);
}

// Ids in increasing order, put in the order given; the same every time.
void InOrder(std::vector<int32_t>& ids, DeletionOrder order) {
  if (order == DeletionOrder::kFromTheBack) std::reverse(ids.begin(), ids.end());
  // A generator seeded afresh on each call repeats the shuffle from run to run; std::shuffle may
  // still order differently under another standard library.
  if (order == DeletionOrder::kAtRandom) std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
}

// The nodes the wires make, by terminal: slot 2 * (id - 1) + terminal - 1.
class Nodes {
 public:
  bool Join(int32_t a, int ta, int32_t b, int tb) {
    // Roots are indexes, so rootA stays valid when the second Slot call grows the vector.
    const int rootA = Root(Slot(a, ta));
    const int rootB = Root(Slot(b, tb));
    if (rootA == rootB) return false;
    parent_[static_cast<size_t>(rootB)] = rootA;
    return true;
  }

 private:
  int Slot(int32_t id, int terminal) {
    const int slot = 2 * (id - 1) + terminal - 1;
    while (static_cast<int>(parent_.size()) <= slot)
      parent_.push_back(static_cast<int>(parent_.size()));
    return slot;
  }
  int Root(int slot) {
    while (parent_[static_cast<size_t>(slot)] != slot)
      slot = parent_[static_cast<size_t>(slot)] = parent_[parent_[static_cast<size_t>(slot)]];
    return slot;
  }
  std::vector<int> parent_;
};

// Builds rows one at a time, so that the session can edit each row after it.
class RowBuilder {
 public:
  explicit RowBuilder(LogBuilder& log) : log_(log) {}

  // Places a row of `count` components and wires it in series; answers its first id.
  int32_t PlaceRow(int count) {
    const int32_t first = placed_ + 1;
    for (int i = 0; i < count; ++i) {
      const int32_t id = placed_ + 1;
      const int column = (id - 1) % kRowLength;
      const int row = (id - 1) / kRowLength;
      placed_ = log_.Place(kind::kWords[(id - 1) % kind::kWords.size()], 20 + kPitchX * column,
                           20 + kPitchY * row);
      if (column > 0) Wire(id - 1, 2, id, 1);
    }
    return first;
  }
  // Joins the row starting at `first` to the one above, alternating terminals.
  void JoinToRowAbove(int32_t first, int count, int maxWires) {
    for (int i = 0; i < count && wires_ < maxWires; i += 2) {
      const int32_t below = first + i;
      const int32_t above = below - kRowLength;
      if (above < 1) return;
      Wire(above, 1 + (i / 2) % 2, below, 1 + (i / 2) % 2);
    }
  }
  int32_t Wire(int32_t a, int ta, int32_t b, int tb) {
    // The deleted test comes first, so a wire refused for a deleted component leaves the node sets
    // unjoined. A refusal answers 0, which is no wire's id.
    if (deleted_.contains(a) || deleted_.contains(b) || !nodes_.Join(a, ta, b, tb)) return 0;
    ++wires_;
    return log_.Wire(a, ta, b, tb);
  }
  void DeleteComponent(int32_t id) {
    deleted_.insert(id);
    log_.DeleteComponent(id);
  }
  int Wires() const { return wires_; }

 private:
  LogBuilder& log_;
  Nodes nodes_;
  std::unordered_set<int32_t> deleted_;
  int32_t placed_ = 0;
  int wires_ = 0;
};

}  // namespace

// Series wires are placed whatever `wires` says; the limit holds back only the row joins. Some
// second-pass joins are refused: 4 to 34 at terminal 2 adds nothing, as series wires lead on to 5
// and 35, already joined at terminal 1.
LogBuilder LargeCircuit(int components, int wires) {
  LogBuilder log;
  RowBuilder rows(log);
  for (int placed = 0; placed < components; placed += kRowLength)
    rows.PlaceRow(std::min(kRowLength, components - placed));
  // Row joins first at every other component, then again at the ones between.
  for (int pass = 0; pass < 2 && rows.Wires() < wires; ++pass)
    for (int32_t first = kRowLength + 1 + pass; first <= components; first += kRowLength)
      rows.JoinToRowAbove(first, std::min(kRowLength, components - first + 1), wires);
  return log;
}

LogBuilder LadderCircuit(int components) {
  LogBuilder log;
  const int32_t source = log.Place(kind::kWords[0], 20, 20);
  for (int32_t id = source + 1; id <= components; ++id) {
    const int column = (id - 2) % kRowLength;
    const int row = (id - 2) / kRowLength + 1;
    // The % 8 cycles through words 1 to 8 and leaves word 0 to the source: ids 2 and 10 both get
    // word 1.
    log.Place(kind::kWords[1 + (id - 2) % 8], 20 + kPitchX * column, 20 + kPitchY * row);
    log.Wire(source, 1, id, 1);
    log.Wire(source, 2, id, 2);
  }
  return log;
}

LogBuilder EditingSession(int records) {
  LogBuilder log;
  RowBuilder rows(log);
  // Checked only between rows, so the log can run over: asking for 1 record gives the whole first
  // row's 84.
  while (log.Records().Count() < records) {
    const int32_t first = rows.PlaceRow(kRowLength);
    rows.JoinToRowAbove(first, kRowLength, 1 << 30);
    rows.JoinToRowAbove(first + 1, kRowLength - 1, 1 << 30);
    // Every wire here goes through RowBuilder, so its count is also the newest wire's id.
    const int32_t lastWire = rows.Wires();
    for (int i = 0; i < 10; ++i) {
      const int32_t id = first + 3 * i;
      log.Move(id, 50 + kPitchX * ((id - 1) % kRowLength), 70 + kPitchY * ((id - 1) / kRowLength));
    }
    const int rowTop = kPitchY * ((first - 1) / kRowLength);
    for (int i = 0; i < 8; ++i)
      log.DragHandle(lastWire - i, static_cast<uint8_t>(1 + i % 2), 40 + 90 * i, rowTop + 90);
    for (int i = 0; i < 5; ++i) log.Rate(first + 5 * i + 1, 6, 12, 1.5f);
    log.DeleteWire(lastWire - 10);
    // Goes through RowBuilder, not the log, so that the next row's joins skip this component.
    rows.DeleteComponent(first + kRowLength - 1);
  }
  return log;
}

LogBuilder DeletionSession(int records, DeletionOrder order) {
  LogBuilder log;
  // n parts give about 3.5 n records: n placed, n - 1 wired, n / 2 wires and n parts deleted. For
  // 700 that is 200 parts and 699 records.
  const int parts = std::max(2, records * 2 / 7);
  for (int32_t id = 1; id <= parts; ++id) PlaceInRows(log, id);
  for (int32_t id = 2; id <= parts; ++id) log.Wire(id - 1, 2, id, 1);
  std::vector<int32_t> wires;
  for (int32_t wire = 1; wire < parts; wire += 2) wires.push_back(wire);
  std::vector<int32_t> components(static_cast<std::size_t>(parts));
  std::iota(components.begin(), components.end(), 1);
  InOrder(wires, order);
  InOrder(components, order);
  for (const int32_t wire : wires) log.DeleteWire(wire);
  for (const int32_t id : components) {
    // Cuts short small requests, where the minimum of two parts applies: for 5, four records
    // precede this loop and one deletion follows.
    if (log.Records().Count() >= records) break;
    log.DeleteComponent(id);
  }
  return log;
}

LogBuilder WiringAndDeletionSession(int records) {
  LogBuilder log;
  // Nine records a round, so a positive `records` is passed by at most eight.
  for (int32_t first = 1; log.Records().Count() < records; first += 4) {
    for (int32_t id = first; id < first + 4; ++id) PlaceInRows(log, id);
    const int32_t left = log.Wire(first, 2, first + 1, 1);
    log.Wire(first + 2, 2, first + 3, 1);
    log.Wire(first + 1, 1, first + 2, 2);
    // The merging wire stays, so this splits only terminal 2 of `first` off the node of four.
    log.DeleteWire(left);
    log.DeleteComponent(first + 3);
  }
  return log;
}
