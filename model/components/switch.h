#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 开关: open or closed; a double-click on the body toggles it.
class Switch : public Component {
 public:
  explicit Switch(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
  int32_t IsOpen() const override { return isOpen; }
  void SetOpen(int32_t flag) override { isOpen = flag; }

 private:
  int32_t isOpen = 0;  // 1 open, 0 closed
};
