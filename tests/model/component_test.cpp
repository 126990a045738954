// What every kind shares: zeroed new objects, names from ids, copies, the body's
// position and the name label and reading texts.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "model/components/ammeter.h"
#include "model/components/bell.h"
#include "model/components/bulb.h"
#include "model/components/component_text.h"
#include "model/components/kind.h"
#include "model/components/motor.h"
#include "model/components/power_source.h"
#include "model/components/resistor.h"
#include "model/components/rheostat.h"
#include "model/components/switch.h"
#include "model/components/voltmeter.h"
#include "platform/board_operations.h"
#include "tests/model/board_fixture.h"

namespace {

// Ties a kind's displayed word to the prefix IsKind tests and to a factory. The factory is a plain
// function pointer, so one table can loop over unrelated classes.
struct KindCase {
  const char* word;
  std::string_view prefix;
  std::unique_ptr<Component> (*make)(CartoonBox&);
};

// Returns the base pointer type for each Kind, which gives all instantiations the one signature
// KindCase::make needs.
template <typename Kind>
std::unique_ptr<Component> Make(CartoonBox& board) {
  return std::make_unique<Kind>(board);
}

// clang-format off
const KindCase kKinds[] = {
    {"电源",   kind::kPowerSource, Make<PowerSource>},
    {"灯泡",   kind::kBulb,        Make<Bulb>},
    {"开关",   kind::kSwitch,      Make<Switch>},
    {"电流表", kind::kAmmeter,     Make<Ammeter>},
    {"电压表", kind::kVoltmeter,   Make<Voltmeter>},
    {"电阻",   kind::kResistor,    Make<Resistor>},
    {"电机",   kind::kMotor,       Make<Motor>},
    {"变阻器", kind::kRheostat,    Make<Rheostat>},
    {"电铃",   kind::kBell,        Make<Bell>},
};
// clang-format on

// Every answer of the operation table that reads a field, in one line.
std::string Describe(Component& c) {
  // Floats are streamed with the default six significant digits, so two components whose values
  // differ further down still give the same line. The name comes first, and an empty name leaves
  // the line starting with a space.
  std::ostringstream out;
  out << c.GetName() << " id " << c.GetId() << " body " << c.GetBody() << " t " << c.GetTerminal1()
      << "," << c.GetTerminal2() << " at " << c.GetBodyX() << "," << c.GetBodyY() << " p "
      << c.GetPotential1() << "," << c.GetPotential2() << " U " << c.GetRatedVoltage() << " Imax "
      << c.GetMaxCurrent() << " I " << c.GetCurrent() << " R " << c.GetResistance() << " Rr "
      << c.GetRatedResistance() << " moved " << c.GetMoved() << " nodes " << c.GetNode1() << ","
      << c.GetNode2() << " extras " << c.GetRotor() << "," << c.GetNeedle() << ","
      << c.GetRangeLabel() << "," << c.IsOpen() << "," << c.GetSlider() << ","
      << c.GetShortCircuit();
  return out.str();
}

using ComponentTest = BoardFixture;

TEST_F(ComponentTest, NewComponentAnswersZeroEverywhere) {
  for (const KindCase& k : kKinds) {
    auto c = k.make(board);
    // The component has neither an id nor a Place call yet, so its name is empty and all its board
    // object handles are 0.
    EXPECT_EQ(Describe(*c),
              " id 0 body 0 t 0,0 at 0,0 p 0,0 U 0 Imax 0 I 0 R 0 Rr 0 moved 0 "
              "nodes 0,0 extras 0,0,0,0,0,0")
        << k.word;
  }
}

TEST_F(ComponentTest, KindsWithoutTheFlagIgnoreItsSetter) {
  for (const KindCase& k : kKinds) {
    auto c = k.make(board);
    c->SetId(1);
    c->Place(100, 100);
    // Callers may use the setter through Component without knowing the kind: where there is no
    // such state the call is accepted and the answer stays 0. The switch is left out because its
    // flag does change.
    if (k.prefix != kind::kSwitch) {
      c->SetOpen(1);
      EXPECT_EQ(c->IsOpen(), 0) << k.word;
    }
    if (k.prefix != kind::kPowerSource) {
      c->SetShortCircuit(1);
      EXPECT_EQ(c->GetShortCircuit(), 0) << k.word;
    }
  }
}

TEST_F(ComponentTest, PlacedNameIsKindWordAndIdAndTellsTheKind) {
  int id = 1;
  for (const KindCase& k : kKinds) {
    auto c = k.make(board);
    // The id must be set before Place, since the placed name is the kind's word followed by that
    // id.
    c->SetId(id);
    c->Place(50, 60);
    EXPECT_EQ(c->GetName(), k.word + std::to_string(id));
    // Each name is tried against all the prefixes, not just its own. Several words begin with the
    // same character, such as 电源, 电阻 and 电机, so a match on the first character alone would fail
    // here.
    for (const KindCase& other : kKinds)
      EXPECT_EQ(IsKind(*c, other.prefix), other.prefix == k.prefix) << c->GetName();
    // The ids run 1, 8, 15 and so on up to 57, which covers names with one and with two digits.
    id += 7;
  }
  PowerSource source(board);
  source.SetId(10);
  source.Place(0, 0);
  EXPECT_EQ(source.GetName(), "电源10");
  Bulb bulb(board);
  bulb.SetId(3);
  bulb.Place(0, 0);
  EXPECT_EQ(bulb.GetName(), "灯泡3");
}

TEST_F(ComponentTest, CopyHasEveryFieldAndItsOwnName) {
  for (const KindCase& k : kKinds) {
    auto c = k.make(board);
    c->SetId(4);
    c->Place(120, 90);
    // Both flags are set on all kinds. Those that lack a flag ignore it and show 0 in both lines;
    // the switch and the power source have to carry theirs into the copy.
    c->SetOpen(1);
    c->SetShortCircuit(1);
    // The two nodes get different non-zero values, so a field that is skipped or swapped in
    // copying shows up in the comparison.
    c->SetNode1(2);
    c->SetNode2(3);
    c->SetCurrent(0.25f);
    c->SetMoved(1);
    auto copy = c->Clone();
    // The line includes the board object ids, so equality also means that the copy refers to the
    // same body and terminals as the original instead of creating its own.
    EXPECT_EQ(Describe(*copy), Describe(*c)) << k.word;
    EXPECT_TRUE(IsKind(*copy, k.prefix));

    const std::string name = c->GetName();
    // Renaming the copy must leave the original's name alone, so the two may not share the text.
    copy->SetName("另一个");
    EXPECT_EQ(c->GetName(), name);
    // Releasing empties the copy's name but must not destroy the board objects, because the
    // original still uses them.
    copy->ReleaseMembers();
    EXPECT_EQ(copy->GetName(), "");
    EXPECT_EQ(c->GetName(), name);
    EXPECT_NE(board.FindObject(c->GetBody()), nullptr) << "releasing a copy keeps the objects";
  }
}

TEST_F(ComponentTest, BodyPositionIsReadFromTheBoard) {
  Bulb bulb(board);
  bulb.SetId(1);
  bulb.Place(40, 50);
  EXPECT_EQ(bulb.GetBodyX(), 40);
  // The body is moved directly on the board, past the component, so a position remembered from
  // Place would still say 40, 50.
  BoardMoveObject(board, bulb.GetBody(), 310, 120);
  // Values written through these setters must not show in the getters either: the answer stays
  // 310, 120, the body's place on the board.
  bulb.SetBodyX(0);
  bulb.SetBodyY(0);
  EXPECT_EQ(bulb.GetBodyX(), 310);
  EXPECT_EQ(bulb.GetBodyY(), 120);
}

// The smallest rectangle holding every pixel that differs between the two images.
QRect ChangedArea(const QImage& before, const QImage& after) {
  // Starts as a null rectangle, which QRect's union ignores, so identical images give an empty
  // result. Both images must have the same size, because the loops take their limits from the
  // second one.
  QRect area;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

TEST_F(ComponentTest, DrawFrameOutlinesTheBodyWhereItIsNow) {
  Resistor resistor(board);
  resistor.Place(40, 40);
  // Moving the body after Place separates its present position from the placed one, and the frame
  // has to follow the present one.
  BoardMoveObject(board, resistor.GetBody(), 300, 200);
  const int width = BoardGetObjectWidth(board, resistor.GetBody());
  const int height = BoardGetObjectHeight(board, resistor.GetBody());
  BoardClearCanvas(board);
  // The deep copy freezes the cleared canvas, so the difference taken later contains just what
  // DrawFrame drew.
  const QImage before = board.Canvas().copy();
  // The low byte of a board colour is red, as the pixel check at the end of this test confirms
  // with QColor(255, 0, 0).
  board.penColor = 0xFF;
  board.penWidth = 1;
  resistor.DrawFrame();
  // A line one pixel wide from x to x + width covers both end pixels, hence width + 1, and
  // likewise for the height.
  EXPECT_EQ(ChangedArea(before, board.Canvas()), QRect(300, 200, width + 1, height + 1));
  EXPECT_EQ(board.Canvas().pixelColor(300, 200 + height / 2), QColor(255, 0, 0));
}

TEST_F(ComponentTest, NameLabelAndReadingAreWrittenAboveTheBody) {
  Bulb bulb(board);
  bulb.SetId(3);
  bulb.Place(200, 300);
  BoardClearCanvas(board);
  QImage before = board.Canvas().copy();
  bulb.DrawNameLabel();
  EXPECT_EQ(board.textColor, 0x80u);
  QRect label = ChangedArea(before, board.Canvas());
  ASSERT_FALSE(label.isEmpty());
  // The limits are ranges because the first inked pixel depends on the font. With the body at 200,
  // 300 the label starts about 20 to the right and stays within the 25 rows above it.
  EXPECT_GE(label.left(), 220);
  EXPECT_LT(label.left(), 230);
  EXPECT_GE(label.top(), 275);
  EXPECT_LT(label.bottom(), 300);

  // Cleared again, otherwise the label's pixels would be part of the new snapshot and could hide
  // pixels of the reading.
  BoardClearCanvas(board);
  before = board.Canvas().copy();
  bulb.DrawReading();
  EXPECT_EQ(board.textColor, 0u);
  const QRect reading = ChangedArea(before, board.Canvas());
  ASSERT_FALSE(reading.isEmpty());
  // Unlike the label, the reading starts at the body's own left edge.
  EXPECT_GE(reading.left(), 200);
  EXPECT_LT(reading.left(), 210);
  EXPECT_GE(reading.top(), 288);
}

struct NameLabelCase {
  float current;
  float maxCurrent;
  bool damaged;
  const char* why;
};

TEST_F(ComponentTest, NameLabelIsMarkedOnlyMoreThanTheAllowanceAboveMaximum) {
  const float m = 0.5f;
  // From 0.5 up to 1 floats are 2^-24, about 6e-8, apart, so the 1e-7 allowance falls between the
  // first and the second step.
  const float oneStep = std::nextafter(m, 1.0f);         // 6e-8 above
  const float twoSteps = std::nextafter(oneStep, 1.0f);  // 1.2e-7 above
  // Comparisons with a value that is not a number are false, so the test for being above the
  // maximum does not hold and the name stays unmarked.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // clang-format off
  const NameLabelCase cases[] = {
      {0.4f,      m, false, "below"},
      {m,         m, false, "exactly at the maximum"},
      {oneStep,   m, false, "within the allowance"},
      {twoSteps,  m, true,  "past the allowance"},
      {-twoSteps, m, true,  "the magnitude counts"},
      {-0.4f,     m, false, "negative, below"},
      {nan,       m, false, "not a number is not above"},
  };
  // clang-format on
  Resistor resistor(board);
  resistor.SetId(7);
  resistor.Place(0, 0);
  for (const NameLabelCase& c : cases) {
    // The current is stored directly, without a Refresh that would derive it from the potentials,
    // so exactly this float reaches the comparison.
    resistor.SetCurrent(c.current);
    resistor.SetMaxCurrent(c.maxCurrent);
    EXPECT_EQ(NameLabelText(resistor), c.damaged ? "电阻7已损坏！！！" : "电阻7") << c.why;
  }
}

// Volts are potential1 - potential2. Volts and ohms are rounded to one decimal and amperes to
// four, with trailing zeros dropped: 1.25 gives 1.3, 0.123456 gives 0.1235 and 10.04 gives 10.
struct ReadingCase {
  float potential1, potential2, current, resistance;
  const char* text;
};

TEST_F(ComponentTest, ReadingRoundsVoltsAmperesAndOhms) {
  // clang-format off
  const ReadingCase cases[] = {
      {6,    0, 0.6f,      10,     "6伏0.6安10欧"},
      {1.25, 0, 0.123456f, 10.04f, "1.3伏0.1235安10欧"},
      {0,    6, -0.6f,     10,     "-6伏-0.6安10欧"},   // wired the other way keeps the signs
      {0,    0, 0,         0.2f,   "0伏0安0.2欧"},
  };
  // clang-format on
  Bulb bulb(board);
  for (const ReadingCase& c : cases) {
    bulb.SetPotential1(c.potential1);
    bulb.SetPotential2(c.potential2);
    // The text shows the stored current and does not recompute it: in the second row 1.25 / 10.04
    // would print as 0.1245, not 0.1235.
    bulb.SetCurrent(c.current);
    bulb.SetResistance(c.resistance);
    EXPECT_EQ(ReadingText(bulb), c.text);
  }
}

}  // namespace
