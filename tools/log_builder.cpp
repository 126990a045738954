/*
 * Turns each editing step into one record through the editor's own record functions and keeps the
 * records in order. Ids come from two counters that deletions do not lower, so no id is handed out
 * twice; a record passed straight to Add does not advance them.
 */
#include "tools/log_builder.h"

#include "editor/documents.h"
#include "editor/records.h"
#include "platform/fatal_error.h"

int32_t LogBuilder::Place(std::string_view kindWord, int32_t x, int32_t y) {
  ++components_;
  Add(AddComponentRecord(x, y, std::string(kindWord) + std::to_string(components_)));
  return components_;
}

int32_t LogBuilder::Wire(int32_t a, int ta, int32_t b, int tb) {
  // Packs both terminals into one number: 1 to 1 gives 1, 1 to 2 gives 2, 2 to 1 gives 3, 2 to 2
  // gives 4.
  Add(AddWireRecord(static_cast<uint8_t>(2 * (ta - 1) + tb), a, b));
  return ++wires_;
}

void LogBuilder::Move(int32_t component, int32_t x, int32_t y) {
  Add(MoveComponentRecord(x, y, component));
}

void LogBuilder::Rate(int32_t component, float volts, float ohms, float amperes) {
  Add(SetRatingsRecord(volts, ohms, amperes, component));
}

void LogBuilder::DragHandle(int32_t wire, uint8_t handle, int32_t x, int32_t y) {
  Add(MoveWireHandleRecord(handle, x, y, wire));
}

void LogBuilder::DeleteComponent(int32_t component) { Add(DeleteComponentRecord(component)); }

void LogBuilder::DeleteWire(int32_t wire) { Add(DeleteWireRecord(wire)); }

void LogBuilder::Add(Bytes record) { records_.Append(std::move(record)); }

Bytes LogBuilder::Body() const {
  Bytes body;
  for (const Bytes& record : records_) {
    if (HoldsSeparator(record)) FatalError("a built record holds a document separator");
    body += record + "$$";
  }
  return body;
}

Bytes LogBuilder::Document() const { return DocumentBytes(Body()); }
