#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 电铃: rings while its current lies in its working range.
class Bell : public Component {
 public:
  explicit Bell(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
};
