#!/usr/bin/env bash
# Builds and runs the editor's benchmarks on the offscreen platform and prints
# each figure with its target and what was measured, then the machine.
#   bash bench/run_benchmarks.sh [BUILD_DIR]
# Ends with status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --parallel "${QUORVANE_JOBS:-$(nproc)}" \
  --target editor_bench memory_bench startup_bench startup_probe
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for bench in editor_bench memory_bench startup_bench; do
  echo "running $bench …" >&2
  "$build/bench/$bench" --benchmark_out="$results/$bench.json" --benchmark_out_format=json \
    >"$results/$bench.log" 2>&1 || { cat "$results/$bench.log" >&2; exit 1; }
done
status=0
python3 bench/benchmark_table.py "$results"/*.json || status=$?
echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
exit $status
