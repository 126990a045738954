#!/usr/bin/env bash
# Set-up, build, run and test of the circuit lab on Debian 12.
#   bash lab.sh run    installs what is missing, builds and starts the lab
#   bash lab.sh test   installs what is missing, builds and runs every test headless
set -euo pipefail
cd "$(dirname "$0")"

# fp-utils compiles the manual, xchm shows it, and xdg-open (xdg-utils) lets the
# program's help button hand it to xchm. The mouse test on X reads the screen with
# xwd (x11-apps) and the system's python3, which also tabulates the benchmarks
# (bench/run_benchmarks.sh). clang and its runtime build the fuzzer (fuzz/run_fuzzer.sh).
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

# build DIR [CMAKE_OPTIONS…]: the options count when DIR is first configured.
build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" --parallel "$JOBS"
}

# The sources keep the house format (.clang-format); a stray style fails the tests early.
check_format() {
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

case "${1:-}" in
  run)
    install_missing
    build "$BUILD_DIR"
    exec "$BUILD_DIR/app/quorvane"
    ;;
  test)
    install_missing
    check_format
    build "$BUILD_DIR"
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$JOBS"
    # The sanitizer options hold from the build on: it runs the test programs to list their cases.
    source tests/sanitizer_options.sh
    build "$SANITIZE_DIR" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCHMARKS=OFF
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure --parallel "$JOBS"
    ;;
  *)
    echo "usage: bash lab.sh run|test" >&2
    exit 2
    ;;
esac
