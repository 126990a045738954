// Placing and moving each kind: pictures, where the terminals and extra objects go,
// and the ratings a new component starts with.
#include <memory>
#include <string>

#include "model/components/ammeter.h"
#include "model/components/bell.h"
#include "model/components/bulb.h"
#include "model/components/motor.h"
#include "model/components/power_source.h"
#include "model/components/resistor.h"
#include "model/components/rheostat.h"
#include "model/components/switch.h"
#include "model/components/voltmeter.h"
#include "tests/model/board_fixture.h"

namespace {

// Builds one kind of component on the given board and returns it through the base pointer, so that
// a table row can hold the constructor as a plain function pointer. The parameterised tests call
// that pointer, place or drag the result and compare the board's objects with the row's offsets.
// The tests with fixed positions further down build their kinds directly and cover what the rows
// leave out, such as range labels, needle angle and the pictures of extra objects.
template <typename Kind>
std::unique_ptr<Component> Make(CartoonBox& board) {
  return std::make_unique<Kind>(board);
}

// The terminal coordinates are offsets from the body's top left corner, not board positions, so
// one row serves both placing and dragging.
struct PlaceCase {
  const char* kind;
  std::unique_ptr<Component> (*make)(CartoonBox&);
  const char* picture;
  int t1x, t1y, t2x, t2y;
  // These are compared with EXPECT_EQ, so a literal must round to the very float the component
  // holds. The two resistances differ only for the rheostat, whose slider starts at 48/90 of the
  // rated value: 200 * 48 / 90 = 106.666664.
  float ratedVoltage, maxCurrent, resistance, ratedResistance, potential1;
  int gripX, gripY;  // the mouse point's place inside a dragged body
};

// clang-format off
const PlaceCase kPlaceCases[] = {
    {"电源",   Make<PowerSource>, "PowerSourcePicture", 148, 14,   2, 16,  6, 5,    0.05f, 0.05f, 6, 80, 25},
    {"灯泡",   Make<Bulb>,        "DarkBulbPicture",     50, 37,   3, 37,  2.5f, 0.7f, 10, 10, 0, 30, 40},
    {"开关",   Make<Switch>,      "OpenSwitchPicture",    8, 40,  57, 40,  0, 5,    0.1f, 0.1f, 0, 40, 60},
    {"电流表", Make<Ammeter>,     "AmmeterPicture",     122, 188, 15, 188, 0, 0.6f, 0.2f, 0.2f, 0, 50, 50},
    {"电压表", Make<Voltmeter>,   "VoltmeterPicture",   122, 188, 15, 188, 15, 0,   1e10f, 1e10f, 0, 50, 50},
    {"电阻",   Make<Resistor>,    "ResistorPicture",     77, 10,   0, 10,  2.5f, 0.5f, 10, 10, 0, 30, 15},
    {"电机",   Make<Motor>,       "MotorPicture",        45, 59,   4, 60,  6, 1,    10, 10, 0, 20, 40},
    {"变阻器", Make<Rheostat>,    "RheostatPicture",    208, 6,   55, 56,  25, 0.5f, 106.666664f, 200, 0, 70, 40},
    {"电铃",   Make<Bell>,        "BellPicture",         45, 0,   15, 0,   6, 0.5f, 10, 10, 0, 35, 35},
};
// clang-format on

class PlacementTest : public BoardFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlacementTest, PlaceCreatesBodyTerminalsAndRatings) {
  const PlaceCase& c = GetParam();
  auto component = c.make(board);
  component->SetId(2);
  component->Place(100, 80);

  // Place takes the body's top left corner itself; no grip is subtracted as it is in MoveTo.
  EXPECT_EQ(Position(component->GetBody()), std::make_pair(100, 80));
  EXPECT_EQ(Shown(component->GetBody()), c.picture);
  EXPECT_EQ(Position(component->GetTerminal1()), std::make_pair(100 + c.t1x, 80 + c.t1y));
  EXPECT_EQ(Shown(component->GetTerminal1()), "PlusTerminalPicture");
  EXPECT_EQ(Position(component->GetTerminal2()), std::make_pair(100 + c.t2x, 80 + c.t2y));
  EXPECT_EQ(Shown(component->GetTerminal2()), "MinusTerminalPicture");

  EXPECT_EQ(component->GetRatedVoltage(), c.ratedVoltage);
  EXPECT_EQ(component->GetMaxCurrent(), c.maxCurrent);
  EXPECT_EQ(component->GetResistance(), c.resistance);
  EXPECT_EQ(component->GetRatedResistance(), c.ratedResistance);
  // Only the power source row has a non-zero value here: it starts at its rated 6 V before
  // anything is solved.
  EXPECT_EQ(component->GetPotential1(), c.potential1);
  EXPECT_EQ(component->GetPotential2(), 0);
  EXPECT_EQ(component->GetCurrent(), 0);
  EXPECT_EQ(component->IsOpen(), 0);
}

// For the bulb, a mouse at 400, 300 less the grip of 30, 40 puts the body at 370, 260 and the
// terminals at 420, 297 and 373, 297.
TEST_P(PlacementTest, MoveToPutsTheGripUnderTheMouseAndTerminalsFollow) {
  const PlaceCase& c = GetParam();
  auto component = c.make(board);
  component->SetId(2);
  component->Place(100, 80);
  component->MoveTo(component->GetBody(), 400, 300);

  const int left = 400 - c.gripX;
  const int top = 300 - c.gripY;
  EXPECT_EQ(Position(component->GetBody()), std::make_pair(left, top));
  EXPECT_EQ(Position(component->GetTerminal1()), std::make_pair(left + c.t1x, top + c.t1y));
  EXPECT_EQ(Position(component->GetTerminal2()), std::make_pair(left + c.t2x, top + c.t2y));
  // A zero handle means the kind has no such object. Those that exist share the body's top left
  // corner; the range label sits at an offset of its own, so the meter tests check it.
  for (int extra : {component->GetRotor(), component->GetNeedle(), component->GetSlider()})
    if (extra != 0) {
      EXPECT_EQ(Position(extra), std::make_pair(left, top));
    }
}

// Test names may hold only ASCII letters, digits and underscores, which rules out the kind names,
// so the row's index is used. Inserting a row renumbers the tests of the rows after it.
INSTANTIATE_TEST_SUITE_P(Kinds, PlacementTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::to_string(info.index); });

using KindPlacementTest = BoardFixture;

TEST_F(KindPlacementTest, BulbDraggedWithTheMouseAt200_300) {
  Bulb bulb(board);
  bulb.Place(10, 10);
  bulb.MoveTo(bulb.GetBody(), 200, 300);
  EXPECT_EQ(Position(bulb.GetBody()), std::make_pair(170, 260));
  EXPECT_EQ(Position(bulb.GetTerminal1()), std::make_pair(220, 297));
  EXPECT_EQ(Position(bulb.GetTerminal2()), std::make_pair(173, 297));
}

TEST_F(KindPlacementTest, MetersCarryNeedleAndRangeLabelFromTemplate7) {
  Ammeter ammeter(board);
  ammeter.Place(10, 20);
  Voltmeter voltmeter(board);
  voltmeter.Place(200, 20);
  for (Meter* meter : {static_cast<Meter*>(&ammeter), static_cast<Meter*>(&voltmeter)}) {
    const int left = Object(meter->GetBody()).x;
    EXPECT_EQ(Position(meter->GetNeedle()), std::make_pair(left, 20));
    EXPECT_EQ(Shown(meter->GetNeedle()), "NeedlePicture");
    EXPECT_FALSE(Object(meter->GetNeedle()).rotatable) << "the first refresh makes it turn";
    // The label has a fixed offset from the body: the ammeter placed at 10, 20 has it at 63, 183.
    EXPECT_EQ(Position(meter->GetRangeLabel()), std::make_pair(left + 53, 20 + 163));
  }
  EXPECT_EQ(Object(ammeter.GetRangeLabel()).text, "0～0.6A");
  EXPECT_EQ(Object(voltmeter.GetRangeLabel()).text, "0～15V");
}

TEST_F(KindPlacementTest, MeterDraggedWithTheMouseAt300_200ReadsZero) {
  Ammeter ammeter(board);
  ammeter.Place(10, 20);
  ammeter.SetPotential1(0.3f);
  ammeter.Refresh();
  // Unless the needle is deflected first, the zero angle after the move would prove nothing.
  ASSERT_NE(Object(ammeter.GetNeedle()).angle, 0);
  ammeter.MoveTo(ammeter.GetBody(), 300, 200);
  EXPECT_EQ(Position(ammeter.GetBody()), std::make_pair(250, 150));
  EXPECT_EQ(Position(ammeter.GetTerminal1()), std::make_pair(372, 338));
  EXPECT_EQ(Position(ammeter.GetTerminal2()), std::make_pair(265, 338));
  EXPECT_EQ(Position(ammeter.GetNeedle()), std::make_pair(250, 150));
  EXPECT_EQ(Object(ammeter.GetNeedle()).angle, 0);
  EXPECT_EQ(Position(ammeter.GetRangeLabel()), std::make_pair(303, 313));
}

TEST_F(KindPlacementTest, ExtraObjectsComeFromTheirTemplates) {
  Motor motor(board);
  motor.Place(10, 10);
  EXPECT_EQ(Shown(motor.GetRotor()), "RotorPicture");
  Rheostat rheostat(board);
  rheostat.Place(100, 10);
  EXPECT_EQ(Shown(rheostat.GetSlider()), "SliderPicture");
}

TEST_F(KindPlacementTest, PowerSourceRefreshShowsItsPictureWithTopLeftTransparent) {
  PowerSource source(board);
  source.Place(10, 10);
  // Potential over resistance would give 6 / 0.05 = 120 A, so a current still at 3 shows that the
  // refresh does not recompute it.
  source.SetCurrent(3);
  source.Refresh();
  EXPECT_EQ(Shown(source.GetBody()), "PowerSourcePicture");
  EXPECT_EQ(Object(source.GetBody()).transparentColour, kTopLeftTransparent);
  EXPECT_EQ(source.GetCurrent(), 3) << "the source's current is the solver's";
}

}  // namespace
