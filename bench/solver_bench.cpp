// SolveCircuit on resistor ladders and grids from 10 to 10,000 components, beside the
// relaxation it replaced, up to the size where that takes about a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "model/circuit/circuit_state.h"
#include "model/circuit/solver.h"
#include "model/components/kind.h"
#include "platform/cartoon_box.h"
#include "tests/model/relaxation_reference.h"
#include "tests/model/unplaced_circuit.h"

namespace {

constexpr int32_t kGround = 1;
constexpr int32_t kDriven = 2;

// A 6 V source feeding a ladder: a series resistor and a rung to ground per step, so
// about components / 2 nodes.
void BuildLadder(CircuitState& state, int components) {
  AddUnplaced(state, {kind::kPowerSource, kDriven, kGround, 0.05f, 6, 0.05f});
  int32_t node = kDriven;
  // The source and two components per step make 2 * step + 3 after this step. For 10 components,
  // steps 0 to 3 run and nine are added.
  for (int step = 0; 2 * step + 3 <= components; ++step) {
    // New nodes are numbered 3, 4, 5 and so on after ground and the driven node; four steps end at
    // node 6.
    const int32_t next = node == kDriven ? 3 : node + 1;
    AddUnplaced(state, {kind::kResistor, node, next, 10, 0, 10});
    AddUnplaced(state, {kind::kBulb, next, kGround, 100, 0, 100});
    node = next;
  }
  ListNodesInUse(state);
}

// A k x k grid of resistors between neighbours, the source across two opposite corners:
// about components / 2 nodes.
void BuildGrid(CircuitState& state, int components) {
  // A grid of side k has 2k(k - 1) resistors, and the loop finds the largest side that fits, but
  // at least 2. For 100 components k is 7: 84 resistors and 49 nodes, where side 8 would need 112.
  int k = 2;
  while (2 * (k + 1) * k <= components) ++k;
  // Numbers the nodes row by row from 1; with k = 7 the far corner is 6 * 7 + 6 + 1 = 49.
  const auto at = [k](int row, int column) { return static_cast<int32_t>(row * k + column + 1); };
  AddUnplaced(state, {kind::kPowerSource, at(0, 0), at(k - 1, k - 1), 0.05f, 6, 0.05f});
  for (int row = 0; row < k; ++row) {
    for (int column = 0; column < k; ++column) {
      // Varies the resistance from 1 to 10 by position: row 1, column 2 gives 1 + 13 % 10 = 4.
      const float ohms = static_cast<float>(1 + (row * 7 + column * 3) % 10);
      // Linking only to the right and downwards adds each neighbouring pair once; the last column
      // and row have no such neighbour.
      if (column + 1 < k)
        AddUnplaced(state, {kind::kResistor, at(row, column), at(row, column + 1), ohms, 0, ohms});
      if (row + 1 < k)
        AddUnplaced(state, {kind::kResistor, at(row, column), at(row + 1, column), ohms, 0, ohms});
    }
  }
  ListNodesInUse(state);
}

using Builder = void (*)(CircuitState&, int);
using Solver = void (*)(CircuitState&);

// Builds the circuit once, untimed, and solves the same state in every iteration.
void Run(benchmark::State& bench, Builder build, Solver solve) {
  // Declared before the state that is constructed on it, so it is destroyed after it.
  CartoonBox board;
  CircuitState state(board);
  build(state, static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    solve(state);
    // The results stay in memory that the loop does not read, so this makes the compiler treat
    // them as used.
    benchmark::ClobberMemory();
  }
  bench.counters["components"] = state.gComponents.Count();
  bench.counters["nodes"] = state.gNodes.Count();
}

// Run takes a plain function pointer, and this wrapper has exactly that type.
void Solve(CircuitState& state) { SolveCircuit(state); }

void ExactLadder(benchmark::State& bench) { Run(bench, BuildLadder, Solve); }
void ExactGrid(benchmark::State& bench) { Run(bench, BuildGrid, Solve); }
void RelaxedLadder(benchmark::State& bench) { Run(bench, BuildLadder, SolveByRelaxation); }
void RelaxedGrid(benchmark::State& bench) { Run(bench, BuildGrid, SolveByRelaxation); }

BENCHMARK(ExactLadder)
    ->Arg(10)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ExactGrid)->Arg(10)->Arg(100)->Arg(400)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(
    benchmark::kMicrosecond);
// Reported in milliseconds, the exact solver in microseconds; convert before comparing.
BENCHMARK(RelaxedLadder)->Arg(10)->Arg(100)->Arg(400)->Arg(700)->Unit(benchmark::kMillisecond);
BENCHMARK(RelaxedGrid)->Arg(10)->Arg(100)->Arg(400)->Arg(700)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // An unknown flag ends the program with code 1 before anything is measured.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
