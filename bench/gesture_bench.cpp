// The pupil's gestures on a full board, through the real board's mouse events:
// a move over the board, a press on a terminal, and a release that draws a
// wire, each with what it sets off (the release's solve and redraw) and the
// board's paint that follows. The board holds a ladder: every part wired to
// one source, so its wires run across the board.
#include <benchmark/benchmark.h>

#include <QTest>

#include "bench/bench_window.h"
#include "editor/main_window.h"
#include "model/components/component.h"
#include "platform/board_operations.h"
#include "tools/large_circuits.h"

namespace {

// The ladder of `parts` components and, in view, one bulb left unwired for the
// gestures to wire.
struct Ladder {
  explicit Ladder(int parts) : window(BenchWindow()) {
    LogBuilder log = LadderCircuit(parts - 1);
    log.Place("灯泡", 700, 40);
    window.LoadLog(log.Records());
    PaintPending();
    const auto& components = window.State().gComponents;
    spare = components.At(components.Count())->GetTerminal1();
    rail = components.At(2)->GetTerminal1();
    body = components.At(2)->GetBody();
  }

  CartoonBox& Board() { return window.Board(); }
  // A point of the board where the board hits the object.
  QPoint On(int32_t object) {
    const int left = BoardGetObjectLeft(Board(), object);
    const int top = BoardGetObjectTop(Board(), object);
    for (int y = top; y < top + BoardGetObjectHeight(Board(), object); ++y)
      for (int x = left; x < left + BoardGetObjectWidth(Board(), object); ++x)
        if (Board().ObjectAt(x, y) == object) return QPoint(x, y);
    return QPoint(left, top);
  }
  void Press(QPoint at) { QTest::mousePress(&Board(), Qt::LeftButton, Qt::NoModifier, at); }
  void MoveTo(QPoint at) { QTest::mouseMove(&Board(), at); }
  void Release(QPoint at) { QTest::mouseRelease(&Board(), Qt::LeftButton, Qt::NoModifier, at); }

  void Count(benchmark::State& bench) {
    bench.counters["components"] = window.State().gComponents.Count();
    bench.counters["wires"] = window.State().gWires.Count();
  }

  MainWindow& window;
  int32_t spare = 0;  // terminal 1 of the unwired bulb
  int32_t rail = 0;   // terminal 1 of the first part on the rails
  int32_t body = 0;   // that part's body
};

// Hovering: each move goes from a body to the empty board or back, so the
// board leaves one object or enters one, and repaints it.
void BM_MoveOverTheBoard(benchmark::State& bench) {
  Ladder ladder(static_cast<int>(bench.range(0)));
  const QPoint points[] = {ladder.On(ladder.body), QPoint(760, 300)};
  int next = 0;
  for (auto _ : bench) {
    ladder.MoveTo(points[next]);
    PaintPending();
    next = 1 - next;
  }
  ladder.Count(bench);
}
BENCHMARK(BM_MoveOverTheBoard)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A press on the spare bulb's terminal, where a wire starts.
void BM_PressOnATerminal(benchmark::State& bench) {
  Ladder ladder(static_cast<int>(bench.range(0)));
  const QPoint at = ladder.On(ladder.spare);
  for (auto _ : bench) {
    ladder.Press(at);
    PaintPending();
    bench.PauseTiming();
    ladder.Release(at);
    PaintPending();
    bench.ResumeTiming();
  }
  ladder.Count(bench);
}
BENCHMARK(BM_PressOnATerminal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The release of a drag from the spare bulb into the rail: the wire step, the
// solve, the redraw of every wire and the paint. Undone before the next one.
void BM_ReleaseDrawingAWire(benchmark::State& bench) {
  Ladder ladder(static_cast<int>(bench.range(0)));
  const QPoint from = ladder.On(ladder.spare);
  const QPoint to = ladder.On(ladder.rail);
  AppState& s = ladder.window.State();
  const int wires = s.gWires.Count();
  for (auto _ : bench) {
    bench.PauseTiming();
    ladder.Press(from);
    ladder.MoveTo(to);
    PaintPending();
    bench.ResumeTiming();
    ladder.Release(to);
    PaintPending();
    bench.PauseTiming();
    if (s.gWires.Count() != wires + 1) bench.SkipWithError("the release drew no wire");
    ladder.window.UndoOperation();
    PaintPending();
    bench.ResumeTiming();
  }
  ladder.Count(bench);
}
BENCHMARK(BM_ReleaseDrawingAWire)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
