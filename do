#!/usr/bin/env bash
# merge-idle: the one entry point. ./do run | test | bench | simulate | build | server | fmt
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libsqlite3-dev sqlite3 libssl-dev nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth
  python3-matplotlib)
# Games and tests build lean (-O1, no debug information: a quarter less compile time); the
# benchmarks and the balance simulator build apart, optimised as released (-O3, link-time
# optimisation) and with symbols for profiling.
BUILD_KIND=lean

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Builds everything, or only the targets named.
build() {
  ensure_packages
  local werror=OFF flags=()
  [ "${CI:-}" = "true" ] && werror=ON
  if [ "$BUILD_KIND" = lean ]; then
    flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG")
  else
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O3 -g -DNDEBUG"
      -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON)
  fi
  cmake -S . -B "$BUILD_DIR" -G Ninja "${flags[@]}" \
    -DMERGE_IDLE_WERROR=$werror -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build "$BUILD_DIR" ${1:+--target "$@"}
}

run_game() {
  build
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$BUILD_DIR/merge-idle" "$@"
  fi
  echo "No display found: playing a short scripted demo headless instead."
  local dir
  dir=$(mktemp -d)
  exec "$BUILD_DIR/merge-idle" --headless --data-dir "$dir" --script data/demo.script "$@"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
# "./do run -- --flag" and "./do run --flag" both hand --flag to the program.
[ "${1:-}" = "--" ] && shift
if [ "$cmd" = bench ] || [ "$cmd" = simulate ]; then
  BUILD_KIND=bench
  BUILD_DIR=${BUILD_DIR:-build-bench}
fi
BUILD_DIR=${BUILD_DIR:-build}
case "$cmd" in
  run) run_game "$@" ;;
  build) build ;;
  test)
    build
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@" ;;
  bench)
    build
    for b in "$BUILD_DIR"/bench/bench_*; do [ -x "$b" ] && "$b" "$@"; done ;;
  simulate)
    build merge-idle
    exec "$BUILD_DIR/merge-idle" simulate "$@" ;;
  server)
    build
    exec "$BUILD_DIR/merge-idle-report-server" --host 127.0.0.1 --port 8443 --folder server-data "$@" ;;
  fmt)
    git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs -r clang-format -i ;;
  *)
    echo "usage: ./do run|test|bench|simulate|build|server|fmt" >&2
    exit 2 ;;
esac
