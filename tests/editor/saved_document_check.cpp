/*
 * Serializes a scratch state's log and parses the resulting bytes straight back.
 */
#include "tests/editor/saved_document_check.h"

#include "editor/app_state.h"
#include "editor/documents.h"

std::optional<List<Bytes>> SavedRecords(const List<Bytes>& log, int32_t count, CartoonBox& board) {
  AppState copy(board);
  copy.gLog = log;
  // Undone records can still follow in the log; this count keeps them out.
  copy.gLogCount = count;
  return ParseDocument(DocumentBytes(SerializeOperationLog(copy)));
}
