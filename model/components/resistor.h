#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 电阻: glows and plays its burn sound while its current is above its maximum.
class Resistor : public Component {
 public:
  explicit Resistor(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
};
