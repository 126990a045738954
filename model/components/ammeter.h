#pragma once
#include <cstdint>
#include <memory>

#include "model/components/meter.h"

// 电流表: turns its needle by its current against its range (maxCurrent).
class Ammeter : public Meter {
 public:
  explicit Ammeter(CartoonBox& board) : Meter(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
};
