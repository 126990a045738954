#pragma once
// Operation logs built the way the editor builds them, for the seed documents
// and the benchmarks: ids are handed out in creation order.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/circuit/list.h"
#include "platform/bytes.h"

class LogBuilder {
 public:
  // Answers the new component's id.
  int32_t Place(std::string_view kindWord, int32_t x, int32_t y);
  // Terminal ta of component a to terminal tb of component b; answers the wire's id.
  int32_t Wire(int32_t a, int ta, int32_t b, int tb);
  void Move(int32_t component, int32_t x, int32_t y);
  void Rate(int32_t component, float volts, float ohms, float amperes);
  void DragHandle(int32_t wire, uint8_t handle, int32_t x, int32_t y);
  void DeleteComponent(int32_t component);
  void DeleteWire(int32_t wire);
  // Any record.
  void Add(Bytes record);

  const List<Bytes>& Records() const { return records_; }
  // The document body: every record followed by "$$". A record that holds a
  // separator (ids from 8995 on do) cannot go into a document: the program ends.
  Bytes Body() const;
  Bytes Document() const;

 private:
  List<Bytes> records_;
  int32_t components_ = 0;
  int32_t wires_ = 0;
};
