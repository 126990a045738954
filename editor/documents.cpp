/*
 * Turns the operation log into document bytes and back. SerializeOperationLog joins the records in
 * force, each followed by "$$"; DocumentBytes puts that body between the header and the end
 * marker, separated by "##"; ParseDocument takes both layers apart again. ReadsBackWhole parses a
 * finished document and compares it with the log.
 */
#include "editor/documents.h"

#include <unordered_set>

#include "editor/app_state.h"
#include "editor/records.h"
#include "platform/text.h"

namespace {

constexpr const char* kHeader = "Ostrel2011年国庆节夕制作完成!";
constexpr const char* kEndMarker = "已经到文件尾";

const Bytes& HeaderGbk() {
  static const Bytes header = EncodeGbk(kHeader);
  return header;
}

const Bytes& EndMarkerGbk() {
  static const Bytes marker = EncodeGbk(kEndMarker);
  return marker;
}

bool HasKey(char kind) {
  return kind == record::kMoveWireHandle || kind == record::kMoveComponent ||
         kind == record::kSetRatings;
}

// Bounded by the log's own length, so loops up to this count stay inside the list.
int RecordsInForce(const AppState& state) {
  return std::min<int>(state.gLogCount, state.gLog.Count());
}

}  // namespace

// Only the records in force are the circuit the user sees: the redo tail is
// neither written nor allowed to blank what is in force.
Bytes SerializeOperationLog(AppState& state) {
  auto& records = state.gLog.Items();
  const int inForce = RecordsInForce(state);
  std::unordered_set<Bytes> seen;  // kind followed by key, met from the back
  // Going backwards keeps the latest record of each kind and key: if records 3 and 8 share both, 8
  // is met first and stays, and 3 is blanked. Blanking in place keeps every other record's
  // position, so gLogCount still fits.
  for (int i = inForce - 1; i >= 0; --i) {
    Bytes& record = records[static_cast<std::size_t>(i)];
    if (record.empty() || !HasKey(record[0])) continue;
    if (!seen.insert(record[0] + RecordKey(record)).second) record = kBlankRecord;
  }
  Bytes body;
  for (int i = 0; i < inForce; ++i) {
    const Bytes& record = records[static_cast<std::size_t>(i)];
    if (record == kBlankRecord) continue;
    body += record;
    body += "$$";
  }
  return body;
}

Bytes DocumentBytes(const Bytes& body) {
  return HeaderGbk() + "##" + body + "##" + EndMarkerGbk() + "##";
}

std::optional<List<Bytes>> ParseDocument(const Bytes& bytes) {
  const std::vector<Bytes> pieces = BytesSplit(bytes, "##");
  if (pieces.size() < 3 || BytesGetText(pieces[2], 1) != EndMarkerGbk()) return std::nullopt;
  List<Bytes> records;
  for (Bytes& piece : BytesSplit(pieces[1], "$$")) records.Append(std::move(piece));
  return records;
}

bool ReadsBackWhole(const AppState& state, const Bytes& document) {
  const std::optional<List<Bytes>> read = ParseDocument(document);
  if (!read) return false;
  std::vector<Bytes> written;
  for (int k = 1; k <= RecordsInForce(state); ++k) {
    // Blanked records were left out of the document, so they are left out of the comparison too.
    if (state.gLog.At(k) != kBlankRecord) written.push_back(state.gLog.At(k));
  }
  return read->Items() == written;
}
