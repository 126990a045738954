// The solve leaves a voltmeter's current at 0 whatever the voltage across it, so its name
// label never shows the damage mark.
#include "model/circuit/solver.h"
#include "model/components/component_text.h"
#include "model/components/voltmeter.h"
#include "tests/model/circuit_fixture.h"

namespace {

class VoltmeterCurrentTest : public CircuitFixture {};

TEST_F(VoltmeterCurrentTest, AVoltmeterCarriesNoCurrentAtAnyVoltage) {
  Component& source = Place<PowerSource>(0, 0);
  Component& meter = Place<Voltmeter>(200, 0);
  Join(source, 1, meter, 1);
  Join(source, 2, meter, 2);
  for (const float volts : {6.0f, 1200.0f}) {
    SCOPED_TRACE(volts);
    source.SetRatedVoltage(volts);
    SolveCircuit(state);
    meter.Refresh();
    EXPECT_FLOAT_EQ(meter.GetPotential1(), volts);
    EXPECT_EQ(meter.GetCurrent(), 0.0f);
    EXPECT_EQ(NameLabelText(meter), meter.GetName());
  }
}

}  // namespace
