#!/usr/bin/env bash
# Builds and runs the editor's benchmarks on the offscreen platform and prints
# each figure with its target and what was measured, then the machine.
#   bash bench/run_benchmarks.sh [BUILD_DIR]
# Ends with status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --parallel "${QUORVANE_JOBS:-$(nproc)}" \
  --target editor_bench gesture_bench memory_bench startup_bench startup_probe
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
# Each figure runs in a process of its own, as after a fresh start: a process
# that held other large circuits before answers up to half as slow again. The
# table takes the median of five repetitions.
run() {
  local bench=$1 figure=$2
  echo "running $figure …" >&2
  "$build/bench/$bench" --benchmark_filter="^$figure(/|\$)" --benchmark_repetitions=5 \
    --benchmark_out="$results/$figure.json" --benchmark_out_format=json \
    >"$results/$figure.log" 2>&1 || { cat "$results/$figure.log" >&2; exit 1; }
}
for figure in BM_SolveAndRedraw BM_PaintAfterRedraw BM_UndoLongSession BM_SolveGrowth \
              BM_RedrawGrowth BM_ReplayGrowth BM_ReplayDeletions BM_ReplayDeletionsFromTheBack \
              BM_ReplayDeletionsAtRandom BM_ReplayWiringAndDeletions; do
  run editor_bench "$figure"
done
for figure in BM_MoveOverTheBoard BM_PressOnATerminal BM_ReleaseDrawingAWire; do
  run gesture_bench "$figure"
done
run memory_bench BM_ResidentWith1000Components
run startup_bench BM_StartupToShownWindow
status=0
python3 bench/benchmark_table.py "$results"/*.json || status=$?
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
exit $status
