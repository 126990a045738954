#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 电机: turns its rotor at a speed set by its current.
class Motor : public Component {
 public:
  explicit Motor(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
  int32_t GetRotor() const override { return rotor; }

 private:
  int32_t rotor = 0;  // from 动画物体6, laid over the body
};
