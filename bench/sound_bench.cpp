// Starting each embedded sound in turn: every start stops the sound before
// it and must return at once, whatever format the next sound has.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>
#include <cstdlib>

#include "assets/assets.h"
#include "platform/sound.h"

namespace {

void BM_PlayEachEmbeddedSoundInTurn(benchmark::State& state) {
  const std::array<const Bytes*, 3> sounds = {&assets::ResistorBurnSound(), &assets::BellSound(),
                                              &assets::DeleteSound()};
  size_t next = 0;
  for (auto _ : state) {
    PlaySoundBytes(*sounds[next]);
    next = (next + 1) % sounds.size();
  }
}
BENCHMARK(BM_PlayEachEmbeddedSoundInTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
