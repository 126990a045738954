#include "model/components/rheostat.h"

#include <cmath>

#include "assets/assets.h"
#include "model/components/electrical.h"
#include "model/components/kind.h"
#include "model/components/placement.h"
#include "platform/board_operations.h"
#include "platform/text.h"

namespace {
constexpr KindLayout kLayout{
    .terminal1 = {208, 6},
    .terminal2 = {55, 56},
    .grip = {70, 40},
};
constexpr Offset kSlider{0, 0};  // the slider picture is as large as the body

// The slider's left edge s (from the body's left) spans the coil from s = -48 (0 ohms)
// to s = 42 (the full rating); a dragged slider keeps the mouse at s + 108.
constexpr double kCoilStart = 48;
constexpr double kCoilLength = 90;
constexpr int32_t kSliderGrip = 108;
constexpr double kTrackLeft = 60;  // mouse x window, from the body's left
constexpr double kTrackRight = 150;
}  // namespace

std::unique_ptr<Component> Rheostat::Clone() const {
  return std::unique_ptr<Component>(new Rheostat(*this));
}

void Rheostat::Place(int32_t x, int32_t y) {
  PlaceBodyAndTerminals(assets::RheostatPicture(), x, y, kLayout);
  slider = CreateBeside(Board(), templates::kSlider, body, kSlider);
  ratedVoltage = 25;
  ratedResistance = 200;
  TakeResistanceFromSlider();
  maxCurrent = 0.5f;
  SetName(std::string(kind::kRheostat) + ToText(id));
}

void Rheostat::TakeResistanceFromSlider() {
  const double sliderLeft = BoardGetObjectLeft(Board(), slider);
  const double bodyLeft = BoardGetObjectLeft(Board(), body);
  resistance = static_cast<float>(double{ratedResistance} * ((sliderLeft + kCoilStart) - bodyLeft) /
                                  kCoilLength);
}

// The working resistance follows a new rating at once, so the solve that comes next sees
// the resistance the refresh then shows: otherwise a rating of 0 ohms would be solved with
// the old resistance and refreshed into an infinite current.
void Rheostat::SetRatedResistance(float ohms) {
  ratedResistance = ohms;
  TakeResistanceFromSlider();
}

// There is no overload picture: the kind picture is set unless |current| is exactly the maximum.
void Rheostat::Refresh() {
  TakeResistanceFromSlider();
  current = PartCurrent(potential1, potential2, resistance, current);
  if (std::fabs(current) != maxCurrent)
    BoardSetObjectPicture(Board(), body, assets::RheostatPicture(), kTopLeftTransparent);
}

// Moving the body brings the slider back to the body's top-left. The slider alone moves
// along the coil while the mouse is inside the track; y plays no part. Either way the
// working resistance is the slider's at once, so that no solve sees any other: placing,
// a move and the replay of both all come before the next solve.
void Rheostat::MoveTo(int32_t object, int32_t x, int32_t y) {
  if (object != GetSlider()) {
    MoveBodyAndTerminals(object, x, y, kLayout);
    MoveGrabbed(Board(), slider, x, y, kLayout.grip);
    TakeResistanceFromSlider();
    return;
  }
  const double bodyLeft = BoardGetObjectLeft(Board(), body);
  if (IsAbove(x - (bodyLeft + kTrackLeft), kAllowance) &&
      IsBelow(x - (bodyLeft + kTrackRight), -kAllowance)) {
    BoardMoveObject(Board(), slider, ClampToInt32(int64_t{x} - kSliderGrip),
                    BoardGetObjectTop(Board(), body));
    TakeResistanceFromSlider();
  }
}
