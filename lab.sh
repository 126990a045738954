#!/usr/bin/env bash
# Set-up, build, run and test of the circuit lab on Debian 12.
#   bash lab.sh run    installs what is missing, builds and starts the lab
#   bash lab.sh test   installs what is missing, builds and runs every test headless
set -euo pipefail
cd "$(dirname "$0")"

# fp-utils compiles the manual, xchm shows it, and xdg-open (xdg-utils) lets the
# program's help button hand it to xchm. The mouse test on X reads the screen with
# xwd (x11-apps) and the system's python3, which also tabulates the benchmarks
# (bench/run_benchmarks.sh). clang and its runtime build the fuzzer, which the test
# runs for a minute (fuzz/run_fuzzer.sh).
# qt6-translations-l10n has Qt's Chinese texts for its dialogs and buttons;
# desktop-file-validate (desktop-file-utils) checks the installed desktop entry.
PACKAGES=(cmake ninja-build g++ qt6-base-dev libjpeg62-turbo-dev libsdl2-dev libeigen3-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-wqy-microhei
          xvfb xdotool xauth clang-format fp-utils xchm xdg-utils x11-apps python3
          clang libclang-rt-14-dev qt6-translations-l10n desktop-file-utils)
BUILD_DIR=${QUORVANE_BUILD_DIR:-build}
# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_DIR=${QUORVANE_SANITIZE_BUILD_DIR:-build-asan}
JOBS=${QUORVANE_JOBS:-$(nproc)}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

source cmake/build_folder.sh

# build DIR [-DNAME=VALUE…]: configures DIR for the options where it is not (build_folder.sh)
# and builds it.
build() {
  configure_build_folder "$@"
  cmake --build "$1" --parallel "$JOBS"
}

# The sources keep the house format (.clang-format); a stray style fails the tests early,
# and so does a tree whose sources cannot be listed.
check_format() {
  local count
  if ! count=$(git ls-files -- '*.cpp' '*.h' | wc -l) || [ "$count" -eq 0 ]; then
    echo "lab.sh: the format check cannot list the sources (git ls-files failed or found none)" >&2
    exit 1
  fi
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

case "${1:-}" in
  run)
    install_missing
    build "$BUILD_DIR" -DQUORVANE_SANITIZE=OFF
    exec "$BUILD_DIR/app/quorvane"
    ;;
  test)
    install_missing
    check_format
    build "$BUILD_DIR" -DQUORVANE_SANITIZE=OFF
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS"
    # The sanitizer options hold from the build on: it runs the test programs to list their cases.
    source tests/sanitizer_options.sh
    build "$SANITIZE_DIR" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCHMARKS=OFF
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure --parallel "$JOBS"
    # A bounded minute of the document fuzzer on the corpus, so that it builds and finds
    # nothing new; any finding fails the test. A worker holds a window and grows to some
    # hundreds of megabytes, so four at the most.
    bash fuzz/run_fuzzer.sh 60 $((JOBS < 4 ? JOBS : 4))
    ;;
  *)
    echo "usage: bash lab.sh run|test" >&2
    exit 2
    ;;
esac
