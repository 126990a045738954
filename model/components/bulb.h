#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 灯泡: shows its current as one of four brightness steps, or burst above its maximum.
class Bulb : public Component {
 public:
  explicit Bulb(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
};
