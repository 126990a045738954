// Writes the example document the program opens at every start: one tidy circuit with every
// kind at work. A 12 V source drives, through a closed switch, one loop: a bell, an ammeter,
// a resistor, a motor and a bulb in series. A voltmeter on its 3 V range stands across the
// bulb, and a rheostat below it shunts the bulb, so that sliding it left dims the bulb while
// the ammeter rises. (A rheostat in series would not do: the first solve after a replay
// takes the 200 ohms every rheostat is placed with.)
//   make_example_document OUT.sy
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "editor/documents.h"
#include "editor/records.h"
#include "model/components/kind.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// Ids follow the order of placing.
enum Id : int32_t {
  kSource = 1,
  kSwitch,
  kBell,
  kAmmeter,
  kResistor,
  kMotor,
  kBulb,
  kVoltmeter,
  kRheostat,
};

struct Placed {
  std::string_view word;  // the kind word that begins the name
  int32_t x, y;           // the body's top-left
};

// Which terminal of A (where the drag starts) meets which of B.
enum Pairing : uint8_t { k1To1 = 1, k1To2, k2To1, k2To2 };

struct Joined {
  Pairing pairing;
  int32_t a, b;
};

// The loop's top run lies where the terminals of the bulb, motor, resistor, ammeter and bell
// meet (y 380); its bottom run is the source's and the switch's (y 529). Every name label and
// reading keeps clear of the other bodies.
// clang-format off
const Placed kComponents[] = {
    {kind::kPowerSource, 40, 510}, {kind::kSwitch, 400, 484},   {kind::kBell, 685, 375},
    {kind::kAmmeter, 530, 187},    {kind::kResistor, 424, 365}, {kind::kMotor, 354, 316},
    {kind::kBulb, 70, 338},        {kind::kVoltmeter, 58, 100}, {kind::kRheostat, 129, 412},
};

const Joined kWires[] = {
    {k1To1, kSource, kSwitch},      // + pole to the switch
    {k2To1, kSwitch, kBell},        // along the bottom and up the right-hand side
    {k2To1, kBell, kAmmeter},
    {k2To1, kAmmeter, kResistor},
    {k2To1, kResistor, kMotor},
    {k2To1, kMotor, kBulb},
    {k2To2, kBulb, kSource},        // along the top and down the left-hand side to the - pole
    {k1To1, kVoltmeter, kBulb},
    {k2To2, kVoltmeter, kBulb},
    {k1To1, kBulb, kRheostat},
    {k2To2, kRheostat, kSource},
};
// clang-format on

std::vector<Bytes> ExampleRecords() {
  std::vector<Bytes> records;
  int32_t id = 0;
  for (const Placed& placed : kComponents)
    records.push_back(
        AddComponentRecord(placed.x, placed.y, std::string(placed.word) + ToText(++id)));
  // Rated voltage, rated resistance and maximum current, as the settings panel logs them.
  records.push_back(SetRatingsRecord(12, 0.05f, 5, kSource));
  records.push_back(SetRatingsRecord(3, 1e10f, 0, kVoltmeter));
  for (const Joined& wire : kWires) records.push_back(AddWireRecord(wire.pairing, wire.a, wire.b));
  return records;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.sy\n", argc > 0 ? argv[0] : "make_example_document");
    return 2;
  }
  Bytes body;
  for (const Bytes& record : ExampleRecords()) {
    if (HoldsSeparator(record)) {
      std::fprintf(stderr, "a record holds a document separator\n");
      return 1;
    }
    body += record + "$$";
  }
  const int file = FileOpen(argv[1], kFileCreate);
  const bool written = file != 0 && FileWriteBytes(file, DocumentBytes(body)) && FileCommit(file);
  FileClose(file);
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
