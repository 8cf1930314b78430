#!/usr/bin/env bash
# Builds and runs every benchmark program of bench/ (optimised build in build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" | tail -n 1)
for program in "$dir"/bench/*; do
  [[ -x "$program" && -f "$program" ]] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
