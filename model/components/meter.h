#pragma once
// What the ammeter and the voltmeter share: a needle turned over the dial and
// a range label in the dial's window, both from 动画物体7.
#include <cstdint>
#include <string>

#include "model/components/component.h"
#include "platform/bytes.h"

class Meter : public Component {
 public:
  void MoveTo(int32_t object, int32_t x, int32_t y) override;
  int32_t GetNeedle() const override { return needle; }
  int32_t GetRangeLabel() const override { return rangeLabel; }

 protected:
  explicit Meter(CartoonBox& board) : Component(board) {}

  // Body from the kind picture, terminals, needle and range label.
  void CreateObjects(const Bytes& picture, int32_t x, int32_t y);
  // Turns the needle to the reading's share of the range, in degrees (90 = full scale).
  void ShowNeedle(double scaledReading);
  void ShowRange(float range, const std::string& unit);

 private:
  int32_t needle = 0;
  int32_t rangeLabel = 0;
};

// The needle angle for a reading of q degrees: truncated, 98 past 95.
int32_t NeedleAngle(double q);
// "0～0.6A": the range rounded to one decimal.
std::string RangeLabelText(float range, const std::string& unit);
