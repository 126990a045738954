// Start-up to the shown window: the time from starting the program's process
// to its window shown and painted with the example circuit. Each iteration
// starts the start-up probe, which is the program's start-up built beside it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace {

struct Start {
  double seconds = 0;
  int components = -1;  // on the board when shown; -1 when the probe failed
};

Start StartProbe() {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(STARTUP_PROBE), nullptr};
  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, STARTUP_PROBE, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  Start start;
  FILE* said = fdopen(out[0], "r");
  if (spawned == 0 && std::fscanf(said, "shown %d", &start.components) == 1)
    start.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::fclose(said);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  return start;
}

void BM_StartupToShownWindow(benchmark::State& bench) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  int components = -1;
  for (auto _ : bench) {
    const Start start = StartProbe();
    if (start.components < 0) {
      bench.SkipWithError("the start-up probe did not show its window");
      break;
    }
    components = start.components;
    bench.SetIterationTime(start.seconds);
  }
  bench.counters["components"] = components;
}
BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
