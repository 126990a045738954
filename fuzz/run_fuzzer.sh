#!/usr/bin/env bash
# Builds the document fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it on the corpus for a
# bounded time, on one worker or more.
#   bash fuzz/run_fuzzer.sh DURATION_SECONDS [WORKERS]
# New inputs gather in build-fuzz/corpus/; crashes, leaks and timeouts land in
# build-fuzz/findings/. The committed fuzz/corpus/ is only read. clang and its
# runtime are among the packages that `bash lab.sh test` installs.
set -euo pipefail
cd "$(dirname "$0")/.."
duration=${1:?usage: bash fuzz/run_fuzzer.sh DURATION_SECONDS [WORKERS]}
workers=${2:-1}
build_dir=${QUORVANE_FUZZ_BUILD_DIR:-build-fuzz}

source cmake/build_folder.sh
configure_build_folder "$build_dir" -DCMAKE_CXX_COMPILER="$(command -v clang++)" \
  -DQUORVANE_FUZZ=ON -DQUORVANE_BENCHMARKS=OFF -DBUILD_TESTING=OFF
cmake --build "$build_dir" --parallel "${QUORVANE_JOBS:-$(nproc)}" --target document_fuzzer

mkdir -p "$build_dir/corpus" "$build_dir/findings"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
source tests/sanitizer_options.sh
cd "$build_dir"
rm -f fuzz-*.log
# A document of 64 KiB holds tens of thousands of records; 25 s and 2 GB are
# far above what such a document may cost.
status=0
./fuzz/document_fuzzer corpus ../fuzz/corpus \
  -max_total_time="$duration" -max_len=65536 -timeout=25 -rss_limit_mb=2048 \
  -dict=../fuzz/document.dict -artifact_prefix=findings/ -jobs="$workers" -workers="$workers" \
  -print_final_stats=1 || status=$?
# Each worker logs to fuzz-N.log: the run's figures summed over them, and what it found.
cat fuzz-*.log | awk -v workers="$workers" '
  /^stat::number_of_executed_units:/ { runs += $2 }
  /ERROR: |^SUMMARY: |^broken invariant: |^fatal error box: / { print }
  END { printf "fuzzer: %d documents run on %d workers\n", runs, workers }'
echo "findings: $(ls findings | wc -l) in $build_dir/findings/"
exit "$status"
