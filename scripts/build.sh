#!/usr/bin/env bash
# Configures (once) and builds a tree.
# Usage: build.sh [--sanitize | --fuzz | --release | --clang]
# The plain build goes to build/ (program folder build/bin); the sanitizer build, without the
# Qt program, to build-sanitize/; the libFuzzer targets (clang, only they are built) to
# build-fuzz/; the optimised build of what is installed (no tests, no benchmarks), from which
# the package is made, to build-release/; the whole tree built by clang instead of GCC to
# build-clang/.
set -euo pipefail
targets=()
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
if [[ "${1:-}" == "--sanitize" ]]; then
  dir="$root/build-sanitize"
  options=(-DFUMIS_SANITIZE=ON -DFUMIS_WITH_UI=OFF -DFUMIS_WITH_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
elif [[ "${1:-}" == "--fuzz" ]]; then
  dir="$root/build-fuzz"
  options=(-DFUMIS_FUZZ=ON -DFUMIS_WITH_UI=OFF -DFUMIS_WITH_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_COMPILER=clang++)
  targets=(--target fumis_fuzz)
elif [[ "${1:-}" == "--release" ]]; then
  dir="$root/build-release"
  options=(-DCMAKE_BUILD_TYPE=Release -DFUMIS_WITH_TESTS=OFF -DFUMIS_WITH_BENCH=OFF)
elif [[ "${1:-}" == "--clang" ]]; then
  dir="$root/build-clang"
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
else
  dir="$root/build"
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
# Our own builds treat warnings as errors (a packager's build need not).
options+=(-DFUMIS_WERROR=ON)
# A compiler cache, where the machine has one, lets several checkouts share their objects.
if command -v ccache > /dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [[ ! -f "$dir/CMakeCache.txt" ]] || ! grep -q '^FUMIS_WERROR:BOOL=ON' "$dir/CMakeCache.txt"; then
  cmake -S "$root" -B "$dir" "${options[@]}" >&2
fi
cmake --build "$dir" -j "$(nproc)" "${targets[@]}" >&2
echo "$dir"
