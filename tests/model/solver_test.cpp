// The circuit solver: the model's rules, the exact solve, and its agreement with the
// relaxation it replaces on circuits where that converges.
#include "model/circuit/solver.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/components/bulb.h"
#include "model/components/kind.h"
#include "model/components/power_source.h"
#include "model/components/resistor.h"
#include "tests/model/circuit_fixture.h"
#include "tests/model/relaxation_reference.h"
#include "tests/model/unplaced_circuit.h"

// The kinds by another name: the part specs below take theirs.
using BulbKind = Bulb;
using ResistorKind = Resistor;

namespace {

// Serves as an input for resistances and rated voltages and as the expected reading of a short
// circuit across 0 ohms, where 6 / 0 is infinite.
constexpr float kInf = std::numeric_limits<float>::infinity();
// Only ever an input. No expected value is NaN, since NaN compares unequal to everything, itself
// included.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The rated ohms go in as the working resistance too. They show up only when a source is shorted:
// 6 / 0.05 gives the 120 A expected below, while a 10 ohm bulb on the same source draws 0.6 A,
// which is 6 / 10 and not 6 / 10.05.
PartSpec Source(int32_t n1, int32_t n2, float volts = 6, float ratedOhms = 0.05f) {
  return {kind::kPowerSource, n1, n2, ratedOhms, volts, ratedOhms};
}
// Rated voltage 0, and a working resistance equal to the rating, so a solve that resets the
// resistance to its rating changes nothing here. Worn is for the cases where the two must differ.
PartSpec Load(std::string_view kind, int32_t n1, int32_t n2, float ohms) {
  return {kind, n1, n2, ohms, 0, ohms};
}
PartSpec Bulb(int32_t n1, int32_t n2, float ohms = 10) { return Load(kind::kBulb, n1, n2, ohms); }
PartSpec Resistor(int32_t n1, int32_t n2, float ohms) {
  return Load(kind::kResistor, n1, n2, ohms);
}
// A component whose working resistance differs from its rating, as before a solve.
PartSpec Worn(std::string_view kind, int32_t n1, int32_t n2, float rated, float working) {
  // The order follows PartSpec: rated ohms, rated volts, working ohms. With 50 and 25, a rheostat
  // must still read 25 after the solve; with 10 and 99, a bulb must read 10.
  return {kind, n1, n2, rated, 0, working};
}

// FieldName uses these values as indices into its table, so a new field goes at the same position
// in both and gets a branch in Read.
enum Field { kP1, kP2, kI, kShort, kR };
struct Expect {
  int component;  // 1-based, in list order
  Field field;
  // Compared with a small tolerance, except for an infinity, which must match exactly.
  double value;
};

// One circuit and the readings it must show once it has been solved twice. Readings that matter to
// no rule are left out of the list, but every component is still checked for NaN.
struct SolveCase {
  const char* name;
  std::vector<PartSpec> parts;
  std::vector<Expect> expect;
  // Holds for each of the two solves separately. A case that leaves it at 0 thereby asserts that
  // no box appears.
  int boxesPerSolve = 0;
};

// Slightly under 10 ohms. The ammeter case divides 6 V between this and 0.2 ohm, so the bulb's
// upper end is expected at 6 * kParallel / (0.2 + kParallel), about 5.88 V.
const double kParallel = 10.0 * 1e10 / (10.0 + 1e10);  // a bulb beside a voltmeter

// clang-format off
const SolveCase kCases[] = {
    {"6 V source and a bulb",
     {Source(1, 2), Bulb(1, 2)},
     {{2, kP1, 6}, {2, kP2, 0}, {1, kP1, 6}, {1, kI, 0.6}, {1, kShort, 0}}},
    {"the bulb the other way round",
     {Source(1, 2), Bulb(2, 1)},
     {{2, kP1, 0}, {2, kP2, 6}, {1, kI, 0.6}}},
    {"two bulbs in parallel",
     {Source(1, 2), Bulb(1, 2), Bulb(1, 2)},
     {{1, kI, 1.2}, {3, kP1, 6}}},
    {"a bulb with a terminal unconnected shows nothing",
     {Source(1, 2), Bulb(1, 2), Bulb(1, 0)},
     {{3, kP1, 0}, {3, kP2, 0}, {3, kI, 0}, {1, kI, 0.6}}},
    {"a short circuit: 6 / 0.05",
     {Source(1, 1), Bulb(1, 2)},
     {{1, kShort, 1}, {1, kI, 120}}, 1},
    // Regression: with nothing else to solve, the current used to be left from the solve before.
    {"a short circuit alone",
     {Source(1, 1)},
     {{1, kShort, 1}, {1, kI, 120}}, 1},
    {"rated voltage 0 drives nothing",
     {Source(1, 2, 0), Bulb(1, 2)},
     {{2, kP1, 0}, {1, kI, 0}}, 1},
    {"two 6 V sources in parallel share the current",
     {Source(1, 2), Source(1, 2), Bulb(1, 2)},
     {{1, kI, 0.3}, {2, kI, 0.3}, {3, kP1, 6}}},
    {"parallel sources: the one listed last sets the node",
     {Source(1, 2, 6), Source(1, 2, 3), Bulb(1, 2)},
     {{3, kP1, 3}, {1, kI, 0.15}, {2, kI, 0.15}}},
    {"an open switch keeps its 1e9 ohms",
     {Source(1, 2), Worn(kind::kSwitch, 1, 3, 0.1f, 1e9f), Bulb(3, 2)},
     {{2, kR, 1e9}, {3, kP1, 6 * 10 / (1e9 + 10)}, {1, kI, 6 / (1e9 + 10)}}},
    {"a rheostat keeps its slider's ohms, a bulb goes back to its rating",
     {Source(1, 2), Worn(kind::kRheostat, 1, 3, 50, 25), Worn(kind::kBulb, 3, 2, 10, 99)},
     {{2, kR, 25}, {3, kR, 10}, {3, kP1, 6 * 10 / 35.0}, {1, kI, 6 / 35.0}}},
    {"0.2 ohm ammeter, 0.05 ohm source and 1e10 ohm voltmeter",
     {Source(1, 3), Load(kind::kAmmeter, 1, 2, 0.2f), Bulb(2, 3), Load(kind::kVoltmeter, 2, 3, 1e10f)},
     {{2, kP1, 6}, {2, kP2, 6 * kParallel / (0.2 + kParallel)}, {4, kP1, 6 * kParallel / (0.2 + kParallel)},
      {1, kI, 6 / (0.2 + kParallel)}}},
    // Regression: in float32 the voltmeters vanish beside the ammeter, and 2000 sweeps left
    // both meters' nodes near 0 V.
    {"voltmeter, ammeter and voltmeter in series",
     {Source(1, 4), Load(kind::kVoltmeter, 1, 2, 1e10f), Load(kind::kAmmeter, 2, 3, 0.2f),
      Load(kind::kVoltmeter, 3, 4, 1e10f)},
     {{2, kP1, 6}, {2, kP2, 3}, {3, kP1, 3}, {4, kP1, 3}, {4, kP2, 0}, {1, kI, 6 / (2e10 + 0.2)}}},
    // A node that only parts of 1e9 ohms and more touch is not solved: what touches it reads
    // 0 V and 0 A, and the rest is solved without it.
    {"two voltmeters in series beside a bulb",
     {Source(1, 2), Bulb(1, 2), Load(kind::kVoltmeter, 1, 3, 1e10f), Load(kind::kVoltmeter, 3, 2, 1e10f)},
     {{2, kP1, 6}, {3, kP1, 0}, {3, kP2, 0}, {4, kP1, 0}, {4, kP2, 0}, {1, kI, 0.6}}},
    // Regression: the voltmeter read 5.45 V, the open switch's share of 6 V.
    {"a voltmeter in series with an open switch beside a bulb",
     {Source(1, 2), Bulb(1, 2), Load(kind::kVoltmeter, 1, 3, 1e10f), Worn(kind::kSwitch, 3, 2, 0.1f, 1e9f)},
     {{3, kP1, 0}, {3, kP2, 0}, {4, kP1, 0}, {4, kP2, 0}, {4, kI, 0}, {2, kP1, 6}, {2, kI, 0.6},
      {1, kI, 0.6}}},
    {"a voltmeter across an open switch in a loop with a bulb",
     {Source(1, 2), Bulb(1, 3), Worn(kind::kSwitch, 3, 2, 0.1f, 1e9f), Load(kind::kVoltmeter, 3, 2, 1e10f)},
     {{4, kP1, 6 / (1 + 10 * 1.1e-9)}, {4, kP2, 0}, {3, kP1, 6 / (1 + 10 * 1.1e-9)},
      {1, kI, 6 / (10 + 1 / 1.1e-9)}}},
    // Regression: one node that no conductance touched blanked the whole board.
    {"a stray pair of components elsewhere",
     {Source(1, 2), Bulb(1, 2), Bulb(5, 0), Bulb(5, 0)},
     {{2, kP1, 6}, {1, kI, 0.6}}},
    {"a loop without a source shows 0 V",
     {Source(1, 2), Bulb(1, 2), Bulb(6, 7), Bulb(7, 6)},
     {{3, kP1, 0}, {3, kP2, 0}, {2, kP1, 6}}},
    // Regression: currents went by position, so the unconnected source took the working one's.
    {"an unconnected source listed first carries nothing",
     {Source(0, 0), Source(1, 2), Bulb(1, 2)},
     {{1, kI, 0}, {2, kI, 0.6}}},
    // Regression: the source drove 30 A through the ammeter into the other source's
    // terminal 2, with nothing to bring it back to its own.
    {"a source whose terminal 2 is not wired drives nothing",
     {Source(1, 2), Bulb(1, 2), Source(3, 0), Load(kind::kAmmeter, 3, 2, 0.2f)},
     {{4, kP1, 0}, {4, kI, 0}, {3, kI, 0}, {1, kI, 0.6}, {2, kP1, 6}}},
    // Regression: the box came only from the second solve on, from the marks of the first.
    {"series sources, the first on the other's terminal 2",
     {Source(2, 3), Source(1, 2), Bulb(1, 3)},
     {{3, kP1, 6}, {3, kP2, 0}, {2, kI, 0.6}, {1, kI, 0}}, 1},
    {"series sources, the other order",
     {Source(1, 2), Source(2, 3), Bulb(1, 3)},
     {{3, kP1, 6}, {1, kI, 0.6}, {2, kI, 0}}, 1},
    {"a box for each offending source",
     {Source(1, 1), Source(2, 3, 0), Bulb(2, 3)},
     {{1, kI, 120}, {3, kP1, 0}}, 2},
    // Regression: the 0 ohm part took the whole 6 V and the bulb after it read 0 V.
    {"a 0 ohm part is a wire",
     {Source(1, 2), Bulb(1, 2), Source(3, 4), Bulb(3, 5, 0), Bulb(5, 4)},
     {{2, kP1, 6}, {1, kI, 0.6}, {4, kP1, 6}, {4, kP2, 6}, {4, kI, 0.6}, {5, kP1, 6}, {5, kP2, 0},
      {3, kI, 0.6}}},
    {"0 ohm parts on both sides of a bulb carry its current",
     {Source(1, 2), Resistor(1, 3, 0), Bulb(3, 4), Resistor(4, 2, 0)},
     {{3, kP1, 6}, {3, kP2, 0}, {2, kI, 0.6}, {4, kI, 0.6}, {1, kI, 0.6}}},
    {"two 0 ohm parts in parallel share the current",
     {Source(1, 2), Resistor(1, 3, 0), Resistor(1, 3, 0), Bulb(3, 2)},
     {{2, kI, 0.3}, {3, kI, 0.3}, {4, kP1, 6}, {1, kI, 0.6}}},
    {"nothing circulates in a loop of 0 ohm parts",
     {Source(1, 2), Bulb(1, 2), Resistor(1, 3, 0), Resistor(3, 4, 0), Resistor(4, 1, 0)},
     {{3, kI, 0}, {4, kI, 0}, {5, kI, 0}, {3, kP2, 6}, {1, kI, 0.6}}},
    {"a 0 ohm part inside an island shows nothing",
     {Source(1, 2), Bulb(1, 2), Bulb(5, 6), Resistor(6, 7, 0), Bulb(7, 5)},
     {{4, kP1, 0}, {4, kI, 0}, {3, kI, 0}, {1, kI, 0.6}}},
    {"sources joined by a 0 ohm part drive one node",
     {Source(1, 2), Source(3, 2), Resistor(1, 3, 0), Bulb(1, 2)},
     {{1, kI, 0.3}, {2, kI, 0.3}, {3, kI, -0.3}, {4, kP1, 6}}},
    // Regression: the 1e30 conductance left the source -8.88e14 A, which marked it damaged.
    {"a 1e-30 ohm part in series with a bulb",
     {Source(1, 2), Resistor(1, 3, 1e-30f), Bulb(3, 2)},
     {{1, kI, 0.6}, {1, kShort, 0}, {2, kI, 0.6}, {3, kP1, 6}}},
    // Regression: the tiny conductances were rounded away on the diagonals: 2.998668 V.
    {"a 0.001 ohm part between two 1e10 ohm parts",
     {Source(1, 2), Resistor(1, 3, 1e10f), Resistor(3, 4, 0.001f), Resistor(4, 2, 1e10f)},
     {{3, kP1, 3}, {3, kP2, 3}, {1, kI, 6 / (2e10 + 0.001)}, {3, kI, 6 / (2e10 + 0.001)}}},
    // Regression: the source current lost digits: 1.5e-5 off.
    {"a 0.1 ohm part then a 1e10 ohm part",
     {Source(1, 2), Resistor(1, 3, 0.1f), Resistor(3, 2, 1e10f)},
     {{1, kI, 6 / (1e10 + 0.1)}, {2, kI, 6 / (1e10 + 0.1)}, {3, kI, 6 / (1e10 + 0.1)}}},
    {"a resistance that is not a number spoils only its own circuit",
     {Source(1, 2), Bulb(1, 2), Source(3, 4), Bulb(3, 5, kNaN), Bulb(5, 4)},
     {{2, kP1, 6}, {1, kI, 0.6}, {5, kP1, 0}, {3, kI, 0}}},
    {"a 0 ohm bulb straight across a source short-circuits it",
     {Source(1, 2), Bulb(1, 2, 0)},
     {{1, kShort, 1}, {1, kI, 120}, {2, kI, 120}, {2, kP1, 0}}, 1},
    {"a source shorted through two 0 ohm parts, a bulb beside them",
     {Source(1, 2), Resistor(1, 3, 0), Resistor(3, 2, 0), Bulb(1, 2)},
     {{1, kShort, 1}, {1, kI, 120}, {2, kI, 120}, {3, kI, 120}, {4, kI, 0}}, 1},
    {"a negative resistance is solved as its arithmetic gives",
     {Source(1, 2), Bulb(1, 3, -5), Bulb(3, 2)},
     {{3, kP1, 12}, {1, kI, 1.2}}},
    {"cancelling resistances leave a singular part at 0 V",
     {Source(1, 2), Bulb(1, 2), Bulb(1, 3, -10), Bulb(3, 2, 10)},
     {{3, kP2, 0}, {4, kP1, 0}, {1, kI, 0.6}, {2, kP1, 6}}},
    {"a huge resistance conducts next to nothing",
     {Source(1, 2), Bulb(1, 3, 3e38f), Bulb(3, 2)},
     {{3, kP1, 0}, {2, kP1, 6}, {1, kI, 6 / 3e38}}},
    {"an infinite resistance conducts nothing",
     {Source(1, 2), Bulb(1, 3, kInf), Bulb(3, 2)},
     {{3, kP1, 0}, {2, kP1, 6}, {1, kI, 0}}},
    {"a rated voltage that is not a number counts as 0",
     {Source(1, 2, kNaN), Bulb(1, 2)},
     {{2, kP1, 0}, {1, kI, 0}}, 1},
    {"an infinite rated voltage spoils only its own circuit",
     {Source(1, 2, kInf), Bulb(1, 3), Bulb(3, 2), Source(4, 5), Bulb(4, 5)},
     {{1, kI, 0}, {2, kP1, 0}, {3, kP1, 0}, {5, kP1, 6}, {4, kI, 0.6}}},
    {"a short circuit with rated resistance 0",
     {Source(1, 1, 6, 0)},
     {{1, kI, kInf}}, 1},
    {"a short circuit at 0 V and 0 ohms carries nothing",
     {Source(1, 1, 0, 0)},
     {{1, kI, 0}}, 1},
};
// clang-format on

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

// Widens every reading to double so that one comparison serves them all; the short-circuit mark
// becomes 0 or 1.
double Read(const Component& c, Field field) {
  switch (field) {
    case kP1:
      return c.GetPotential1();
    case kP2:
      return c.GetPotential2();
    case kI:
      return c.GetCurrent();
    case kShort:
      return c.GetShortCircuit();
    case kR:
      return c.GetResistance();
  }
  // Reached only by a value outside the enumerators, as each of the five returns from the switch.
  return 0;
}

const char* FieldName(Field field) {
  // In the order of Field's enumerators: kI is 2 and picks "current".
  static const char* const kNames[] = {"potential1", "potential2", "current", "shortCircuit",
                                       "resistance"};
  return kNames[field];
}

// The parameter comes through WithParamInterface and not TestWithParam, because CircuitFixture
// already brings in ::testing::Test and a second copy of that base would be ambiguous.
class SolverTest : public CircuitFixture, public ::testing::WithParamInterface<SolveCase> {};

// Builds the listed parts, solves twice while counting message boxes, then reads the components.
// The readings are those of the second solve, so a case also fails if the marks or currents left
// by the first one disturb the next.
TEST_P(SolverTest, SolvesTheCircuit) {
  const SolveCase& c = GetParam();
  // Parts are appended in list order, which is what lets Expect name them by number.
  for (const PartSpec& part : c.parts) AddUnplaced(state, part);
  // Has to follow the loop: the node records are drawn from the ids that the components already in
  // the state use.
  ListNodesInUse(state);

  for (int solve = 1; solve <= 2; ++solve) {
    // Makes the count per solve. Without it a case with two offending sources would have 4 boxes
    // after the second solve instead of 2.
    boxes.clear();
    SolveCircuit(state);
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(c.boxesPerSolve)) << "solve " << solve;
    for (const MessageBoxCall& box : boxes) {
      // All boxes carry the same text, flags and caption, whichever source raised them, so only
      // their number differs from case to case.
      EXPECT_EQ(box.text, "出错啦！！！");
      EXPECT_EQ(box.flags, 0);
      EXPECT_EQ(box.caption, kDefaultMessageCaption);
    }
  }

  // The allowance is a millionth of the value plus 1e-12. For 0.6 A that is about 6e-7. For the
  // 3e-10 A through two 1e10 ohm parts the fixed term rules, and is still small enough that a
  // reading of 0 fails; the 2e-38 A through 3e38 ohms is below it, so there 0 passes.
  for (const Expect& e : c.expect) {
    // At counts from 1, like Expect::component, so the number goes in unchanged.
    const double actual = Read(*state.gComponents.At(e.component), e.field);
    const std::string where = std::to_string(e.component) + " " + FieldName(e.field);
    // An infinite expected value would make the allowance infinite as well, and EXPECT_NEAR could
    // then accept a finite reading. Equality also checks the sign.
    if (std::isinf(e.value))
      EXPECT_EQ(actual, e.value) << where;
    else
      EXPECT_NEAR(actual, e.value, 1e-6 * std::fabs(e.value) + 1e-12) << where;
  }
  // Covers the components a case does not list. In the circuit with a NaN resistance, the part
  // that has it is component 4, which has no expected reading, so this loop alone looks at its
  // potentials and current.
  for (const auto& component : state.gComponents) {
    EXPECT_FALSE(std::isnan(component->GetPotential1())) << component->GetName();
    EXPECT_FALSE(std::isnan(component->GetPotential2())) << component->GetName();
    EXPECT_FALSE(std::isnan(component->GetCurrent())) << component->GetName();
  }
}

// Each case becomes a test of its own, named after its description, so a single circuit can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Circuits, SolverTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SolveCase>& info) {
                           // GoogleTest wants parameter names of letters, digits and underscores,
                           // and unique within the suite. "a short circuit: 6 / 0.05" becomes
                           // "a_short_circuit__6___0_05", so two descriptions that differ only in
                           // punctuation would collide.
                           std::string name;
                           // The cast below matters where char is signed: std::isalnum is
                           // undefined for a negative value other than EOF.
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// For checks that look at more than component readings, or that need steps between building the
// circuit and solving it.
class SolverStateTest : public CircuitFixture {};

// The potentials found for free nodes go to the components' terminals and not into the node
// records. A record keeps the rated voltage if a source drives it, otherwise 0, along with its
// reference mark.
TEST_F(SolverStateTest, NodeRecordsHoldOnlyTheMarksAndRatedVoltages) {
  // The source becomes component 1 and the bulbs 2 and 3, in series through node 3.
  for (const PartSpec& part : {Source(1, 2), Bulb(1, 3), Bulb(3, 2)}) AddUnplaced(state, part);
  ListNodesInUse(state);
  // Node ids 1 to 3 are in use without a gap and are listed in ascending order, so position 3 is
  // node 3. Both fields get values that a solve must wipe, as neither a source nor its terminal 2
  // is on that node.
  state.gNodes.At(3).isReference = 1;  // a stale mark
  state.gNodes.At(3).potential = 4;

  SolveCircuit(state);

  // Node 1 carries the source's 6 V and is no reference; the mark belongs to node 2, where
  // terminal 2 is.
  EXPECT_EQ(state.gNodes.At(1).isReference, 0);
  EXPECT_EQ(state.gNodes.At(1).potential, 6);
  EXPECT_EQ(state.gNodes.At(2).isReference, 1);
  EXPECT_EQ(state.gNodes.At(3).isReference, 0);
  EXPECT_EQ(state.gNodes.At(3).potential, 0);
  // Two equal bulbs halve the 6 V, so the terminal on node 3 reads 3 V although that node's record
  // has just been checked to hold 0.
  EXPECT_FLOAT_EQ(state.gComponents.At(2)->GetPotential2(), 3);
}

// A source with one terminal unconnected must come out of a solve with its potentials and
// resistance as they were, unlike a bulb in the same position, whose potentials read 0.
TEST_F(SolverStateTest, PowerSourceKeepsWhatNoSolveWrites) {
  // The reference is used again after another component has been appended, so it relies on the
  // component staying where it is when the list grows.
  Component& source = AddUnplaced(state, Source(1, 0));
  AddUnplaced(state, Bulb(1, 2));
  ListNodesInUse(state);
  // Values no solve of this circuit would produce. The 7 ohms differ from the 0.05 rating, so a
  // reset to the rating would be noticed as well.
  source.SetPotential1(1.5f);
  source.SetPotential2(-2);
  source.SetResistance(7);

  SolveCircuit(state);

  EXPECT_EQ(source.GetPotential1(), 1.5f);  // terminal 2 unconnected: nothing written
  EXPECT_EQ(source.GetPotential2(), -2);
  EXPECT_EQ(source.GetResistance(), 7);
}

// The first solve sees neither components nor node records. The second sees a bulb with both
// terminals unconnected; as node 0 is no node, there is still no record to list.
TEST_F(SolverStateTest, EmptyCircuitSolvesToNothing) {
  SolveCircuit(state);
  AddUnplaced(state, Bulb(0, 0));
  SolveCircuit(state);
  EXPECT_EQ(state.gComponents.At(1)->GetPotential1(), 0);
  // A circuit without a source is no error, so neither solve may raise a box.
  EXPECT_TRUE(boxes.empty());
}

// On circuits where 2000 sweeps converge, the exact solve and the relaxation agree: the
// model is the same, only the arithmetic is exact.
struct ReferenceCase {
  // Becomes the test's name too, with all but letters and digits turned into underscores, so it
  // must stay unique.
  const char* name;
  // No readings are given, because the relaxation supplies them. Resistances have to stay within a
  // moderate range, or its sweeps stop before they settle and the comparison means nothing.
  std::vector<PartSpec> parts;
};

// clang-format off
const ReferenceCase kReferenceCases[] = {
    {"source and bulb", {Source(1, 2), Bulb(1, 2)}},
    {"three in series", {Source(1, 2), Resistor(1, 3, 10), Resistor(3, 4, 20), Bulb(4, 2, 30)}},
    {"a bridge", {Source(1, 2), Resistor(1, 3, 10), Resistor(1, 4, 20), Resistor(3, 4, 30),
                  Resistor(3, 2, 40), Resistor(4, 2, 50)}},
    {"a ladder", {Source(1, 2, 4.5f), Resistor(1, 3, 1), Resistor(3, 2, 100), Resistor(3, 4, 2),
                  Resistor(4, 2, 50), Resistor(4, 5, 5), Resistor(5, 2, 20), Bulb(5, 6, 10),
                  Bulb(6, 2, 12)}},
    {"reversed parts and a bell", {Source(1, 2, 12), Bulb(3, 1, 10), Load(kind::kBell, 3, 4, 20),
                                   Resistor(2, 4, 15)}},
    {"a closed switch and a rheostat", {Source(1, 2), Worn(kind::kSwitch, 1, 3, 0.1f, 0.2f),
                                        Worn(kind::kRheostat, 3, 4, 50, 17), Load(kind::kMotor, 4, 2, 5)}},
    {"two circuits", {Source(1, 2, 3), Bulb(1, 2, 7), Source(3, 4, 9), Resistor(3, 5, 4),
                      Resistor(5, 4, 6)}},
};
// clang-format on

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

// One component's results copied out by value, so they survive the next solve on the same state.
struct Reading {
  float potential1, potential2, current;
};

// Taken once after each solver has run, in list order, so equal indices mean the same component.
std::vector<Reading> Readings(const CircuitState& state) {
  std::vector<Reading> readings;
  // The current is kept for power sources alone; other kinds get 0 on both sides, so for them only
  // the potentials are really compared.
  for (const auto& c : state.gComponents)
    readings.push_back({c->GetPotential1(), c->GetPotential2(),
                        IsKind(*c, kind::kPowerSource) ? c->GetCurrent() : 0.0f});
  return readings;
}

// The allowance is a ten-thousandth of the larger magnitude plus 1e-6: about 6e-4 at 6 V. The
// fixed term leaves room for rounding where both values should be 0.
void ExpectClose(float exact, float relaxed, const std::string& what) {
  const double allowance = 1e-4 * std::max(std::fabs(exact), std::fabs(relaxed)) + 1e-6;
  EXPECT_NEAR(exact, relaxed, allowance) << what;
}

class ReferenceAgreementTest : public CircuitFixture,
                               public ::testing::WithParamInterface<ReferenceCase> {};

// Runs both solvers over one state and compares every component. The exact solve goes second and
// so starts from what the relaxation left behind, which must not influence it.
TEST_P(ReferenceAgreementTest, ExactSolveMatchesTheRelaxation) {
  for (const PartSpec& part : GetParam().parts) AddUnplaced(state, part);
  ListNodesInUse(state);

  SolveByRelaxation(state);
  // Has to be copied before SolveCircuit runs, because that writes its results into the same
  // components.
  const std::vector<Reading> relaxed = Readings(state);
  SolveCircuit(state);
  const std::vector<Reading> exact = Readings(state);

  for (std::size_t i = 0; i < exact.size(); ++i) {
    // The readings count from 0 and the component list from 1.
    const std::string who = state.gComponents.At(static_cast<int>(i) + 1)->GetName();
    ExpectClose(exact[i].potential1, relaxed[i].potential1, who + " potential1");
    ExpectClose(exact[i].potential2, relaxed[i].potential2, who + " potential2");
    ExpectClose(exact[i].current, relaxed[i].current, who + " current");
  }
}

INSTANTIATE_TEST_SUITE_P(WellConditioned, ReferenceAgreementTest,
                         ::testing::ValuesIn(kReferenceCases),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                           std::string name;
                           for (const char ch : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The reference is only worth comparing against if it really is the relaxation: on a stiff
// circuit its 2000 sweeps stop far short of the answer.
TEST_F(SolverStateTest, RelaxationFallsShortOnAStiffCircuit) {
  // The same series circuit as in the table: 1e10, 0.2 and 1e10 ohms across 6 V.
  for (const PartSpec& part :
       {Source(1, 4), Load(kind::kVoltmeter, 1, 2, 1e10f), Load(kind::kAmmeter, 2, 3, 0.2f),
        Load(kind::kVoltmeter, 3, 4, 1e10f)})
    AddUnplaced(state, part);
  ListNodesInUse(state);

  SolveByRelaxation(state);
  // Component 3 is the ammeter and its terminal 1 is on node 2, the midpoint between the
  // voltmeters. It is read now because the next solve overwrites it.
  const float relaxed = state.gComponents.At(3)->GetPotential1();
  SolveCircuit(state);
  const float exact = state.gComponents.At(3)->GetPotential1();

  // By symmetry the midpoint lies at half of 6 V; the ammeter's 0.2 ohm shifts it by far less than
  // the allowance.
  EXPECT_NEAR(exact, 3, 1e-5);
  // This fails if the reference ever becomes accurate here, which would mean it no longer behaves
  // like the plain sweeps the agreement tests are meant to use.
  EXPECT_GT(std::fabs(relaxed - exact), 1);
}

}  // namespace

namespace {

// On the board: the solve's current reaches a 0 ohm bulb's refresh, which lights it.
TEST_F(SolverStateTest, ZeroOhmBulbIsLitByItsCurrent) {
  // Unlike the other tests here, the components are placed on the board, since the last step looks
  // at the picture the bulb shows.
  Component& source = Place<PowerSource>(0, 0);
  Component& bulb = Place<BulbKind>(100, 0);
  Component& resistor = Place<ResistorKind>(200, 0);
  source.SetRatedVoltage(6);
  bulb.SetRatedResistance(0);
  resistor.SetRatedResistance(10);
  // Closes one series loop: source terminal 1, bulb, resistor, source terminal 2. With 0 ohm in
  // the bulb the resistor alone sets the current, 6 / 10 = 0.6 A.
  Join(source, 1, bulb, 1);
  Join(bulb, 2, resistor, 1);
  Join(resistor, 2, source, 2);

  // Must come before the refreshes, which choose what to show from the results of the solve.
  SolveCircuit(state);
  bulb.Refresh();
  resistor.Refresh();

  EXPECT_FLOAT_EQ(bulb.GetCurrent(), 0.6f);
  // Exactly equal, not merely close: a 0 ohm part joins its ends into one node. The voltage across
  // the bulb is therefore 0, and only its current can tell that it should be lit.
  EXPECT_EQ(bulb.GetPotential1(), bulb.GetPotential2());
  EXPECT_EQ(Shown(bulb.GetBody()), "BrightBulbPicture");
  EXPECT_FLOAT_EQ(resistor.GetCurrent(), 0.6f);
  EXPECT_FLOAT_EQ(source.GetCurrent(), 0.6f);
}

}  // namespace
