#!/usr/bin/env bash
# The tree's layout and static checks: every C++ file clang-formatted, clang-tidy clean.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror; then
  echo "Run clang-format -i on the files above." >&2
  exit 1
fi
"$root/scripts/tidy.sh"
