#!/usr/bin/env bash
# Set-up, build, run and test of the circuit lab on Debian 12.
#   bash lab.sh run    installs what is missing, builds and starts the lab
#   bash lab.sh test   installs what is missing, builds and runs every test headless
set -euo pipefail
cd "$(dirname "$0")"

# fp-utils compiles the manual, xchm shows it, and xdg-open (xdg-utils) lets the
# program's help button hand it to xchm. The mouse test on X reads the screen with
# xwd (x11-apps) and the system's python3.
PACKAGES=(cmake ninja-build g++ qt6-base-dev libjpeg62-turbo-dev libsdl2-dev libeigen3-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-wqy-microhei
          xvfb xdotool xauth clang-format fp-utils xchm xdg-utils x11-apps python3)
BUILD_DIR=${QUORVANE_BUILD_DIR:-build}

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

build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# The sources keep the house format (.clang-format); a stray style fails the tests early.
check_format() {
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

case "${1:-}" in
  run)
    install_missing
    build
    exec "$BUILD_DIR/app/quorvane"
    ;;
  test)
    install_missing
    check_format
    build
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "usage: bash lab.sh run|test" >&2
    exit 2
    ;;
esac
