#!/usr/bin/env bash
# Runs clang-tidy over the tree's own sources (the tests aside), using the plain build's compile
# database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" | tail -n 1)
cd "$root"
git ls-files 'enginecommon/*.cpp' 'ratekit/*.cpp' 'tovaklib/*.cpp' 'plumekit/*.cpp' \
  'fumis/scenario/*.cpp' 'fumis/chartdata/*.cpp' 'fumis/cli/*.cpp' 'fumis/charts/*.cpp' \
  'fumis/ui/*.cpp' | grep -v '/tests/' |
  xargs -r -P "$(nproc)" -n 4 clang-tidy -p "$dir" --quiet
