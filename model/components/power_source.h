#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 电源: holds terminal 1 (its plus pole) at its rated voltage above terminal 2.
class PowerSource : public Component {
 public:
  explicit PowerSource(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
  int32_t GetShortCircuit() const override { return shortCircuit; }
  void SetShortCircuit(int32_t flag) override { shortCircuit = flag; }

 private:
  int32_t shortCircuit = 0;  // 1 when the last solve found both terminals on one node
};
