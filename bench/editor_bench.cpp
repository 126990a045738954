// The editor's costs on large circuits, on the real window: a solve and redraw
// after an edit, an undo of a long session, how solve, redraw and replay grow
// from 100 to 10,000 components, and how a replay of deletions grows with its log.
#include <benchmark/benchmark.h>

#include "bench/bench_window.h"
#include "editor/main_window.h"
#include "editor/replay.h"
#include "model/circuit/solver.h"
#include "tools/large_circuits.h"

namespace {

constexpr double kWiresPerComponent = 1.5;

// Puts a circuit of n components and 1.5 n wires in force, as Open does once it
// has read a document. (Ids from 8995 on cannot be written to a document.)
MainWindow& WindowWithCircuit(int components) {
  MainWindow& window = BenchWindow();
  const int wires = static_cast<int>(components * kWiresPerComponent);
  window.LoadLog(LargeCircuit(components, wires).Records());
  PaintPending();
  return window;
}

void CountCircuit(benchmark::State& bench, MainWindow& window) {
  bench.counters["components"] = window.State().gComponents.Count();
  bench.counters["wires"] = window.State().gWires.Count();
}

// What follows every accepted edit: the solve and the redraw.
void BM_SolveAndRedraw(benchmark::State& bench) {
  MainWindow& window = WindowWithCircuit(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    SolveCircuit(window.State());
    window.RedrawBoard();
  }
  CountCircuit(bench, window);
  PaintPending();
}
BENCHMARK(BM_SolveAndRedraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The paint the screen gets after such a redraw, for the part of the board in view.
void BM_PaintAfterRedraw(benchmark::State& bench) {
  MainWindow& window = WindowWithCircuit(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    window.RedrawBoard();
    bench.ResumeTiming();
    PaintPending();
  }
  CountCircuit(bench, window);
}
BENCHMARK(BM_PaintAfterRedraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Undo with 10,000 records in force: the replay of the 9,999 before, a solve and a redraw.
void BM_UndoLongSession(benchmark::State& bench) {
  constexpr int kRecords = 10000;
  MainWindow& window = BenchWindow();
  window.LoadLog(EditingSession(kRecords).Records());
  AppState& s = window.State();
  for (auto _ : bench) {
    s.gLogCount = kRecords;
    window.UndoOperation();
  }
  bench.counters["records"] = kRecords;
  CountCircuit(bench, window);
  PaintPending();
}
BENCHMARK(BM_UndoLongSession)->Unit(benchmark::kMillisecond);

void BM_SolveGrowth(benchmark::State& bench) {
  MainWindow& window = WindowWithCircuit(static_cast<int>(bench.range(0)));
  for (auto _ : bench) SolveCircuit(window.State());
  bench.SetComplexityN(bench.range(0));
}

void BM_RedrawGrowth(benchmark::State& bench) {
  MainWindow& window = WindowWithCircuit(static_cast<int>(bench.range(0)));
  SolveCircuit(window.State());
  for (auto _ : bench) window.RedrawBoard();
  bench.SetComplexityN(bench.range(0));
  PaintPending();
}

void BM_ReplayGrowth(benchmark::State& bench) {
  MainWindow& window = WindowWithCircuit(static_cast<int>(bench.range(0)));
  AppState& s = window.State();
  for (auto _ : bench) ReplayOperationLog(s, s.gLog);
  bench.counters["records"] = s.gLogCount;
  bench.SetComplexityN(bench.range(0));
  PaintPending();
}

// A replay, and so an undo, of a log full of deletions: each deletion regroups only
// the nodes its wires met and leaves a hole in the lists, closed once, so the cost
// grows with the log, not with its square, wherever in the lists the deletions fall
// and whether or not merges come between them.
void ReplayLog(benchmark::State& bench, const LogBuilder& log) {
  MainWindow& window = BenchWindow();
  window.LoadLog(log.Records());
  AppState& s = window.State();
  for (auto _ : bench) ReplayOperationLog(s, s.gLog);
  bench.counters["records"] = s.gLogCount;
  bench.SetComplexityN(bench.range(0));
  PaintPending();
}

void BM_ReplayDeletions(benchmark::State& bench) {
  ReplayLog(bench, DeletionSession(static_cast<int>(bench.range(0))));
}
void BM_ReplayDeletionsFromTheBack(benchmark::State& bench) {
  ReplayLog(bench, DeletionSession(static_cast<int>(bench.range(0)), DeletionOrder::kFromTheBack));
}
void BM_ReplayDeletionsAtRandom(benchmark::State& bench) {
  ReplayLog(bench, DeletionSession(static_cast<int>(bench.range(0)), DeletionOrder::kAtRandom));
}
void BM_ReplayWiringAndDeletions(benchmark::State& bench) {
  ReplayLog(bench, WiringAndDeletionSession(static_cast<int>(bench.range(0))));
}

void LogGrowth(benchmark::internal::Benchmark* bench) {
  bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
  bench->Complexity(benchmark::oAuto);
}
BENCHMARK(BM_ReplayDeletions)->Apply(LogGrowth);
BENCHMARK(BM_ReplayDeletionsFromTheBack)->Apply(LogGrowth);
BENCHMARK(BM_ReplayDeletionsAtRandom)->Apply(LogGrowth);
BENCHMARK(BM_ReplayWiringAndDeletions)->Apply(LogGrowth);

// From 100 to 10,000 components; benchmark picks the curve that fits best.
void Growth(benchmark::internal::Benchmark* bench) {
  bench->RangeMultiplier(4)->Range(100, 10000)->Unit(benchmark::kMillisecond);
  bench->Complexity(benchmark::oAuto);
}
BENCHMARK(BM_SolveGrowth)->Apply(Growth);
BENCHMARK(BM_RedrawGrowth)->Apply(Growth);
BENCHMARK(BM_ReplayGrowth)->Apply(Growth);

}  // namespace
