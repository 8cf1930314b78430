#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan+UBSan and runs each for a bounded time
# (FUZZ_SECONDS, default 60) on a copy of its committed seed corpus. Any finding fails the run;
# the crashing input is left in build-fuzz/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" --fuzz | tail -n 1)
seconds="${FUZZ_SECONDS:-60}"
status=0
for target in "$dir"/fuzz/*; do
  [[ -x "$target" && -f "$target" ]] || continue
  name=$(basename "$target")
  work="$dir/fuzz-work/$name"; findings="$dir/findings/$name"
  rm -rf "$work"; mkdir -p "$work" "$findings"
  if [[ -d "$root/fuzz/corpus/$name" ]]; then cp -r "$root/fuzz/corpus/$name/." "$work/"; fi
  echo "== $name (${seconds}s)"
  if ! (cd "$findings" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" 2>&1 | tail -n 12); then
    status=1
  fi
  if ls "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-* >/dev/null 2>&1; then
    echo "finding in $name: $(ls "$findings")"; status=1
  fi
done
exit $status
