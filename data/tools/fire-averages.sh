#!/usr/bin/env bash
# Fire-average emission factors of new-method broadcast burns at each fuel model's default
# loadings, for two versions of the key tables. Used to state in docs/data-sources.md how much a
# table revision moves the results.
#
# Usage: data/tools/fire-averages.sh BEFORE [AFTER] [PROGRAM_DIR] [MODELS]
#   BEFORE, AFTER  where data/FMKey.mls and data/EFKey.mls are taken from: a git revision, or "."
#                  for the working tree (AFTER defaults to ".")
#   PROGRAM_DIR    a built program folder (default build/bin); its fumis-run and engines are used
#   MODELS         fuel-model letters (default "A B G K")
#
# Each scenario is examples/new-broadcast.fu4 with the model letter and the model's defaults as
# the new input form's Default button gives them (class share x total loading, in kg/ha; the duff
# default as a kg/ha loading; stumps 0). The fire-average factor, which does not depend on area,
# duration or weather, is read from the report fumis-run writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
before=${1:?usage: fire-averages.sh BEFORE [AFTER] [PROGRAM_DIR] [MODELS]}
after=${2:-.}
program_dir=${3:-$root/build/bin}
models=${4:-A B G K}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the program folder per table version: fumis-run takes its key tables from its own
# folder.
for version in before after; do
  mkdir -p "$work/$version"
  cp "$program_dir"/fumis-run "$program_dir"/lib*.so "$work/$version/"
  if [[ -f "$program_dir/standards.mls" ]]; then cp "$program_dir/standards.mls" "$work/$version/"; fi
done
place_tables() { # source (revision or "."), destination folder
  for table in FMKey.mls EFKey.mls; do
    if [[ "$1" == "." ]]; then
      cp "$root/data/$table" "$2/"
    else
      git -C "$root" show "$1:data/$table" > "$2/$table"
    fi
  done
}
place_tables "$before" "$work/before"
place_tables "$after" "$work/after"
if ! cmp -s <(awk 'NR % 7 == 1 || NR % 7 == 2' "$work/before/FMKey.mls") \
  <(awk 'NR % 7 == 1 || NR % 7 == 2' "$work/after/FMKey.mls"); then
  echo "note: the two versions differ in loadings or class shares; the after defaults are used" >&2
fi

# The scenario of one model: its defaults in kg/ha from lines 1 and 2 of the "after" FMKey.mls
# (the class shares and totals are the same in both versions compared so far).
write_scenario() {
  local model=$1 out=$2
  awk -v m="$model" '
    $1 == m && /'"'"'/ { total = $NF * 1000 }         # line 1: total loading, t/ha -> kg/ha
    $1 == m && !/'"'"'/ && ++n == 1 {                # line 2: the seven class shares
      printf "%s %.3f %.3f %.3f %.3f %.3f %.3f\n", m, $2*total, $3*total, $4*total, $5*total,
        $6*total, $7*total
    }' "$work/after/FMKey.mls" > "$work/defaults"
  read -r _ fine small large verylarge duff extralarge < "$work/defaults"
  awk -v m="$model" -v fine="$fine" -v small="$small" -v large="$large" -v vl="$verylarge" \
      -v duff="$duff" -v xl="$extralarge" '
    /^FN = / { print "FN = Model " m " defaults"; next }
    /^FT = / { print "FT = " m; next }
    /^FL = / { print "FL = " fine; next }
    /^SL = / { print "SL = " small; next }
    /^LL = / { print "LL = " large; next }
    /^VL = / { print "VL = " vl; next }
    /^XL = / { print "XL = " xl; next }
    /^TL = / { print "TL = 0"; next }
    /^DL = / { print "DL = " duff; next }
    /^(FU|SU|UU|VU|XU|TU) = / { print substr($0, 1, 5) "kg/ha"; next }
    /^DU = in/ { print "DU = kg/ha"; next }
    { print }' "$root/examples/new-broadcast.fu4" > "$out"
}

factor() { # report file, pollutant label
  awk -v label="$2 Emission Factor" 'index($0, label) { print $(NF-1) }' "$1"
}

printf '%-5s %28s %28s\n' "Model" "before PM-2.5/PM-10/TSP g/kg" "after PM-2.5/PM-10/TSP g/kg"
for model in $models; do
  write_scenario "$model" "$work/$model.fu4"
  for version in before after; do
    "$work/$version/fumis-run" -o "$work/$model-$version.lst" "$work/$model.fu4" > /dev/null
  done
  row() { echo "$(factor "$1" PM-2.5) / $(factor "$1" PM-10) / $(factor "$1" TSP)"; }
  printf '%-5s %28s %28s\n' "$model" "$(row "$work/$model-before.lst")" "$(row "$work/$model-after.lst")"
done
