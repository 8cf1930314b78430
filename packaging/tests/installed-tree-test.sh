#!/usr/bin/env bash
# The installed tree as an ordinary user meets it. `cmake --install` of the build into a
# temporary prefix, which is then made read-only; then, as an unprivileged user (nobody, when
# the test runs as root) with a fresh HOME and the current folder outside the tree:
# - the installed fumis-run on every example: reports equal to build/bin/fumis-run's;
# - the installed desktop program under Xvfb (xcb) with an example named on its command line:
#   it starts, creates its work folder (mode 0700) in the fresh HOME, opens the scenario and
#   runs it; its dispersion reports in the work folder equal those of build/bin/fumis-run.
# Usage: installed-tree-test.sh BUILD_DIR SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail
build=$1
source=$2
shots=${3:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fumis-installed-XXXXXX")
cleanup() {
  chmod -R u+w "$scratch" 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "installed-tree-test: $*" >&2; exit 1; }
chmod 755 "$scratch"

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
chmod -R a-w "$prefix"

home="$scratch/home"
mkdir -p "$home" "$scratch/examples"
cp "$source"/examples/*.fu4 "$scratch/examples/"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody:nogroup "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# A fresh environment: the user's HOME, no XDG_STATE_HOME, a plain locale.
user_env=(env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8)
run_as_user() { (cd "$home" && "${as_user[@]}" "${user_env[@]}" "$@"); }

run_as_user sh -c "touch '$prefix/bin/x'" 2> /dev/null && fail "the prefix is writable"
examples=("$scratch"/examples/*.fu4)

# The batch program.
"$build/bin/fumis-run" --out-dir "$scratch/expected" "${examples[@]}"
run_as_user "$prefix/bin/fumis-run" --out-dir "$home/reports" "${examples[@]}"
diff -r "$scratch/expected" "$home/reports" || fail "the installed fumis-run's reports differ"
echo "installed fumis-run: ${#examples[@]} reports equal build/bin's"

# The desktop program, on the real xcb platform of an X server that takes any local client (the
# unprivileged user cannot read root's X authority file).
command -v xvfb-run > /dev/null || fail "xvfb-run is missing"
cp "$source/packaging/tests/run-desktop-scenario.sh" "$scratch/"
mkdir -p "$home/saved" "$home/shots"
# As fresh as for fumis-run, but keeping the DISPLAY that xvfb-run sets.
desktop_env=(env -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR -u XAUTHORITY
  HOME="$home" LANG=C.UTF-8)
[[ $(id -u) -ne 0 ]] || chown nobody:nogroup "$home/saved" "$home/shots"
for example in "${examples[@]}"; do
  name=$(basename "$example" .fu4)
  (cd "$home" && xvfb-run -a -s "-ac -screen 0 1024x768x24" "${as_user[@]}" "${desktop_env[@]}" \
    "$scratch/run-desktop-scenario.sh" "$prefix/bin/fumis" "$example" "$home/saved/$name.lst" \
    "$home/shots/$name.png") 2> "$scratch/x.err" \
    || { cat "$scratch/x.err" >&2; fail "the desktop program could not run $name"; }
  cmp "$scratch/expected/$name.lst" "$home/saved/$name.lst" \
    || fail "the installed desktop program's report of $name differs from build/bin/fumis-run's"
done
work="$home/.local/state/fumis/work"
[[ -d "$work" ]] || fail "no work folder $work"
[[ $(stat -c %a "$work") == 700 ]] || fail "the work folder's mode is $(stat -c %a "$work")"
[[ -z "$(find "$prefix" -newer "$scratch/expected" -print -quit)" ]] || fail "the prefix changed"
if [[ -n "$shots" ]]; then mkdir -p "$shots" && cp "$home"/shots/*.png "$shots/"; fi
echo "installed desktop program: ${#examples[@]} reports equal build/bin's; work folder $work (0700)"
