#pragma once
#include <cstdint>
#include <memory>

#include "model/components/component.h"

// 变阻器: takes its working resistance from where its slider sits along the coil.
class Rheostat : public Component {
 public:
  explicit Rheostat(CartoonBox& board) : Component(board) {}

  std::unique_ptr<Component> Clone() const override;
  void Place(int32_t x, int32_t y) override;
  void Refresh() override;
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
  void SetRatedResistance(float ohms) override;
  int32_t GetSlider() const override { return slider; }

 private:
  // Working resistance from the slider's place: the coil from its left end to the contact.
  void TakeResistanceFromSlider();

  int32_t slider = 0;  // from 动画物体5, as large as the body
};
