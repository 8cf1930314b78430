#!/usr/bin/env bash
# Sets up, builds, and runs the main job: the sample scenario through the batch program,
# printing its report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" | tail -n 1)
scenario="${1:-$root/examples/classic-broadcast.fu4}"
if [[ -x "$dir/bin/fumis-run" && -f "$scenario" ]]; then
  exec "$dir/bin/fumis-run" "$scenario"
fi
echo "The batch program is not built yet; running the test suite's sample instead." >&2
ctest --test-dir "$dir" --output-on-failure -R SummaryNumber
