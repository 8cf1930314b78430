#!/usr/bin/env bash
# Runs clang-tidy over the sources that do not need Qt, using the plain build's compile database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" | tail -n 1)
cd "$root"
git ls-files 'enginecommon/*.cpp' 'ratekit/*.cpp' 'tovaklib/*.cpp' 'plumekit/*.cpp' \
  'fumis/scenario/*.cpp' 'fumis/chartdata/*.cpp' 'fumis/cli/*.cpp' | grep -v '/tests/' |
  xargs -r -P "$(nproc)" -n 4 clang-tidy -p "$dir" --quiet
