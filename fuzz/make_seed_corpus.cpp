// Writes the fuzzer's seed documents into a folder: sound circuits of every
// kind built the way the editor logs them, odd records that only a damaged
// document holds, and documents the reader refuses.
//   make_seed_corpus fuzz/corpus
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "editor/documents.h"
#include "editor/records.h"
#include "model/components/kind.h"
#include "tools/large_circuits.h"
#include "tools/log_builder.h"

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

LogBuilder LitBulb() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 60, 200);
  const int32_t bulb = log.Place(kind::kBulb, 360, 200);
  log.Wire(source, 1, bulb, 1);
  log.Wire(source, 2, bulb, 2);
  return log;
}

// A switch, an ammeter, a resistor and a bulb in series, a voltmeter across the bulb.
LogBuilder SeriesWithMeters() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 40, 300);
  const int32_t closer = log.Place(kind::kSwitch, 200, 120);
  const int32_t ammeter = log.Place(kind::kAmmeter, 380, 120);
  const int32_t resistor = log.Place(kind::kResistor, 560, 200);
  const int32_t bulb = log.Place(kind::kBulb, 380, 400);
  const int32_t voltmeter = log.Place(kind::kVoltmeter, 380, 520);
  log.Wire(source, 1, closer, 1);
  log.Wire(closer, 2, ammeter, 1);
  log.Wire(ammeter, 2, resistor, 1);
  log.Wire(resistor, 2, bulb, 1);
  log.Wire(bulb, 2, source, 2);
  log.Wire(voltmeter, 1, bulb, 1);
  log.Wire(voltmeter, 2, bulb, 2);
  return log;
}

// A rheostat, a motor and a bell on parallel branches, moved and rerouted.
LogBuilder MotorRheostatBell() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 40, 240);
  const int32_t rheostat = log.Place(kind::kRheostat, 220, 60);
  const int32_t motor = log.Place(kind::kMotor, 260, 260);
  const int32_t bell = log.Place(kind::kBell, 260, 420);
  const int32_t feed = log.Wire(source, 1, rheostat, 1);
  log.Wire(rheostat, 2, motor, 1);
  log.Wire(rheostat, 2, bell, 1);
  log.Wire(motor, 2, source, 2);
  const int32_t back = log.Wire(bell, 2, source, 2);
  log.Move(motor, 500, 300);
  log.Move(rheostat, 300, 120);
  log.DragHandle(feed, 1, 150, 40);
  log.DragHandle(feed, 2, 210, 44);
  log.DragHandle(back, 1, 45, 460);
  log.Move(bell, 520, 480);
  return log;
}

// Wires and components deleted and made again: ids keep counting on.
LogBuilder Deletions() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 60, 200);
  const int32_t first = log.Place(kind::kBulb, 300, 120);
  const int32_t second = log.Place(kind::kBulb, 300, 320);
  log.Wire(source, 1, first, 1);
  const int32_t shared = log.Wire(first, 2, second, 1);
  log.Wire(second, 2, source, 2);
  log.Wire(first, 1, second, 1);
  log.DeleteWire(shared);
  log.DeleteComponent(first);
  const int32_t resistor = log.Place(kind::kResistor, 500, 200);
  log.Wire(source, 1, resistor, 1);
  log.Wire(resistor, 2, second, 1);
  log.DeleteWire(shared);  // gone already
  log.DeleteComponent(first);
  return log;
}

// Ratings past the limits: a 0 ohm resistor, an overloaded bulb and motor, a
// negative source, a rheostat at 0 ohm, ratings set twice.
LogBuilder Ratings() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 40, 240);
  const int32_t resistor = log.Place(kind::kResistor, 220, 80);
  const int32_t bulb = log.Place(kind::kBulb, 420, 80);
  const int32_t motor = log.Place(kind::kMotor, 420, 300);
  const int32_t rheostat = log.Place(kind::kRheostat, 200, 420);
  log.Wire(source, 1, resistor, 1);
  log.Wire(resistor, 2, bulb, 1);
  log.Wire(bulb, 2, motor, 1);
  log.Wire(motor, 2, rheostat, 1);
  log.Wire(rheostat, 2, source, 2);
  log.Rate(resistor, 0, 0, 1);
  log.Rate(source, 220, 0.5f, 30);
  log.Rate(bulb, 2.5f, 10, 0.1f);
  log.Rate(motor, 6, 0, 0.15f);
  log.Rate(rheostat, 25, 0, 0.5f);
  log.Rate(source, -300, 1e-30f, 1e30f);
  log.Rate(bulb, std::numeric_limits<float>::infinity(), -5, 0);
  return log;
}

// A source shorted through an ammeter, a bell and a switch across a bulb.
LogBuilder ShortCircuit() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 60, 200);
  const int32_t ammeter = log.Place(kind::kAmmeter, 300, 100);
  const int32_t bell = log.Place(kind::kBell, 300, 300);
  const int32_t closer = log.Place(kind::kSwitch, 500, 300);
  log.Wire(source, 1, ammeter, 1);
  log.Wire(ammeter, 2, source, 2);
  log.Wire(source, 1, bell, 1);
  log.Wire(bell, 2, closer, 1);
  log.Wire(closer, 2, source, 2);
  return log;
}

// Blank and empty records between the edits shift no id.
Bytes BlankAndEmptyRecords() {
  LogBuilder log;
  log.Add(kBlankRecord);
  const int32_t source = log.Place(kind::kPowerSource, 60, 200);
  log.Add(Bytes());
  const int32_t bulb = log.Place(kind::kBulb, 360, 200);
  log.Add(kBlankRecord);
  log.Wire(source, 1, bulb, 1);
  log.Wire(source, 2, bulb, 2);
  return log.Document();
}

// Bodies, moves and bend handles at the ends of the int32 range.
LogBuilder Int32Limits() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, kMost, kMost);
  const int32_t bulb = log.Place(kind::kBulb, kLeast, kLeast);
  const int32_t rheostat = log.Place(kind::kRheostat, kMost, kLeast);
  const int32_t motor = log.Place(kind::kMotor, 0, 0);
  const int32_t wire = log.Wire(source, 1, bulb, 1);
  log.Wire(source, 2, bulb, 2);
  log.Wire(rheostat, 1, motor, 2);
  log.Move(motor, kLeast, kMost);
  log.Move(source, kLeast, 0);
  log.DragHandle(wire, 1, kMost, kMost);
  log.DragHandle(wire, 2, kLeast, kLeast);
  log.Rate(motor, std::numeric_limits<float>::max(), std::numeric_limits<float>::min(), 1);
  return log;
}

// Five rows of nine kinds, each row in series, neighbouring rows joined.
LogBuilder Grid() {
  LogBuilder log;
  constexpr int kRows = 5;
  constexpr int kColumns = 9;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      log.Place(kind::kWords[(row + column) % kColumns], 20 + 110 * column, 20 + 120 * row);
  for (int row = 0; row < kRows; ++row) {
    const int32_t first = row * kColumns + 1;
    for (int column = 0; column + 1 < kColumns; ++column)
      log.Wire(first + column, 2, first + column + 1, 1);
    log.Wire(first + kColumns - 1, 2, first, 1);
    if (row > 0) log.Wire(first - kColumns, 1, first, 1);
  }
  return log;
}

// Records no editor writes: an unknown kind, wires to missing or repeated
// components and with no pairing, handle 3, short records, missing ids.
Bytes OddRecords() {
  LogBuilder log;
  const int32_t source = log.Place(kind::kPowerSource, 60, 200);
  log.Place("电话", 100, 100);  // no such kind: takes id 2 all the same
  const int32_t bulb = log.Place(kind::kBulb, 360, 200);
  log.Add(AddWireRecord(1, source, 99));
  log.Add(AddWireRecord(2, bulb, bulb));
  log.Add(AddWireRecord(0, source, bulb));
  log.Add(AddWireRecord(9, source, bulb));
  const int32_t wire = log.Wire(source, 1, bulb, 1);
  log.DragHandle(wire, 3, 100, 100);
  log.Add(Bytes("+"));
  log.Add(Bytes("-\x01\x01"));
  log.Add(Bytes("/\x10"));
  log.Add(Bytes(",\x01\x02"));
  log.Add(Bytes(";"));
  log.Add(Bytes("."));
  log.Add(Bytes("*\x01"));
  log.Move(77, 10, 10);
  log.Rate(-1, 1, 1, 1);
  log.DeleteComponent(0);
  log.DeleteWire(-5);
  log.Wire(source, 2, bulb, 2);
  return log.Document();
}

Bytes WithOtherHeaderAndExtraPieces() {
  const Bytes lit = LitBulb().Document();
  const Bytes rest = lit.substr(lit.find("##"));
  return "some other header" + rest + "trailing##pieces##";
}

void Write(const std::string& folder, const char* name, const Bytes& bytes) {
  const std::string path = folder + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seed_corpus FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  Write(folder, "circuit_empty.sy", DocumentBytes(""));
  Write(folder, "circuit_lit_bulb.sy", LitBulb().Document());
  Write(folder, "circuit_series_meters.sy", SeriesWithMeters().Document());
  Write(folder, "circuit_motor_rheostat_bell.sy", MotorRheostatBell().Document());
  Write(folder, "circuit_deletions.sy", Deletions().Document());
  Write(folder, "circuit_ratings.sy", Ratings().Document());
  Write(folder, "circuit_short_circuit.sy", ShortCircuit().Document());
  Write(folder, "circuit_blank_records.sy", BlankAndEmptyRecords());
  Write(folder, "circuit_int32_limits.sy", Int32Limits().Document());
  Write(folder, "circuit_grid.sy", Grid().Document());
  // Long enough that the fuzzer starts with documents of thousands of records.
  Write(folder, "circuit_editing_session.sy", EditingSession(1500).Document());
  Write(folder, "circuit_odd_records.sy", OddRecords());
  Write(folder, "circuit_other_header.sy", WithOtherHeaderAndExtraPieces());
  const Bytes lit = LitBulb().Document();
  Write(folder, "damaged_empty_file.sy", "");
  Write(folder, "damaged_no_separator.sy", LitBulb().Body());
  Write(folder, "damaged_cut_short.sy", lit.substr(0, lit.size() / 2));
  Write(folder, "damaged_wrong_end_marker.sy", lit.substr(0, lit.size() - 8) + "xxxxxx##");
  return 0;
}
