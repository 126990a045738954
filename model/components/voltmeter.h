#pragma once
#include <cstdint>
#include <memory>

#include "model/components/meter.h"

// 电压表: turns its needle by the voltage across it against its range (ratedVoltage).
class Voltmeter : public Meter {
 public:
  explicit Voltmeter(CartoonBox& board) : Meter(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
};
