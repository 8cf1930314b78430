#!/usr/bin/env python3
"""Mutation sweep of the batch program: every key of every example scenario set to each hostile
value, run through fumis-run, and the outcomes counted.

Usage: scripts/mutation-sweep.py [--program build/bin/fumis-run] [--examples examples]
                                 [--keep DIR]

A mutation "runs" when fumis-run writes its report. The sweep fails (exit 1) when a numeric
field set to a non-finite, negative or unbounded value (inf, nan, -1, -1e308, 1e308) still runs,
or when a report that ran shows "NaN" or "Inf" or a line longer than the report's widest form.
Flags (S1 to S4) take any number as true, so they are left out of that rule.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

HOSTILE = {
    "inf": "inf",
    "-inf": "-inf",
    "nan": "nan",
    "minus-one": "-1",
    "zero": "0",
    "huge": "1e308",
    "minus-huge": "-1e308",
    "tiny": "1e-30",
    "subnormal": "1e-320",
    "long-text": "x" * 100000,
    "empty": "",
    "control": "\x1b[31mred",
    "lower-case": None,  # the original value in lower case
    "upper-case": None,  # the original value in upper case
}
# Values whose run must never succeed for a numeric field.
MUST_FAIL = {"inf", "-inf", "nan", "minus-one", "huge", "minus-huge"}
FLAG_KEYS = {"S1", "S2", "S3", "S4"}
# The report's widest lines are the dispersion tables; anything far beyond is a cut row.
MAX_REPORT_LINE = 200
NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$")
BAD_WORD = re.compile(r"(?<![A-Za-z])(NaN|-?Inf|nan|-?inf)(?![A-Za-z])")


def mutations(text):
    lines = text.splitlines()
    for index, line in enumerate(lines):
        key, value = line[:2], line[5:]
        for name, hostile in HOSTILE.items():
            if hostile is None:
                hostile = value.lower() if name == "lower-case" else value.upper()
                if hostile == value:
                    continue
            mutated = list(lines)
            mutated[index] = line[:5] + hostile
            yield index, key, value, name, hostile, "\r\n".join(mutated) + "\r\n"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=str(root / "build" / "bin" / "fumis-run"))
    parser.add_argument("--examples", default=str(root / "examples"))
    parser.add_argument("--keep", help="keep the mutated files and reports in this folder")
    args = parser.parse_args()

    work = pathlib.Path(args.keep or tempfile.mkdtemp(prefix="fumis-sweep-"))
    work.mkdir(parents=True, exist_ok=True)
    totals = {"mutations": 0, "ran": 0, "refused": 0}
    by_value = {}
    faults = []
    for example in sorted(pathlib.Path(args.examples).glob("*.fu4")):
        text = example.read_text(encoding="latin-1")
        folder = work / example.stem
        scenarios = folder / "in"
        reports = folder / "out"
        shutil.rmtree(folder, ignore_errors=True)
        scenarios.mkdir(parents=True)
        cases = {}
        for index, key, value, name, hostile, mutated in mutations(text):
            file = scenarios / f"{index:03d}-{key}-{name}.fu4"
            file.write_text(mutated, encoding="latin-1")
            cases[file] = (index, key, value, name, hostile)
        result = subprocess.run(
            [args.program, "--out-dir", str(reports)] + [str(f) for f in cases],
            capture_output=True, timeout=3600)
        (folder / "stderr.txt").write_bytes(result.stderr)
        for file, (index, key, value, name, hostile) in cases.items():
            report = reports / (file.stem + ".lst")
            ran = report.exists()
            totals["mutations"] += 1
            totals["ran" if ran else "refused"] += 1
            counts = by_value.setdefault(name, [0, 0])
            counts[0 if ran else 1] += 1
            if not ran:
                continue
            numeric = NUMBER.match(value.strip()) is not None and key not in FLAG_KEYS
            where = f"{example.name} line {index + 1} {key} = {name}"
            if numeric and name in MUST_FAIL:
                faults.append(f"{where}: ran (exit 0) with a {name} value")
            body = report.read_text(encoding="latin-1")
            # A text value (a burn name) is echoed as typed; look at the rest.
            bad = BAD_WORD.search(body.replace(hostile, "") if hostile else body)
            if bad:
                faults.append(f"{where}: report shows {bad.group(0)}")
            widest = max((len(l) for l in body.splitlines()), default=0)
            if widest > MAX_REPORT_LINE:
                faults.append(f"{where}: report line of {widest} characters")

    print(f"mutations {totals['mutations']}, ran {totals['ran']}, refused {totals['refused']}")
    print("value        ran  refused")
    for name, (ran, refused) in by_value.items():
        print(f"{name:<12} {ran:>4} {refused:>8}")
    print(f"faults {len(faults)}")
    for fault in faults:
        print("  " + fault)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
