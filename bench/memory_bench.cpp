// Memory with 1,000 components and 1,500 wires on the board: the resident size
// of the whole process (Qt, the window, the circuit and its board objects)
// after the circuit was opened, solved, redrawn and painted. A process of its
// own, so that no other benchmark's circuits are counted.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/bench_window.h"
#include "editor/main_window.h"
#include "tools/large_circuits.h"

namespace {

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

void BM_ResidentWith1000Components(benchmark::State& bench) {
  MainWindow& window = BenchWindow();
  for (auto _ : bench) {
    window.LoadDocument(LargeCircuit(1000, 1500).Document());
    PaintPending();
  }
  bench.counters["components"] = window.State().gComponents.Count();
  bench.counters["wires"] = window.State().gWires.Count();
  bench.counters["rss_mb"] = StatusMegabytes("VmRSS");
  bench.counters["peak_rss_mb"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_ResidentWith1000Components)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
