#!/usr/bin/env bash
# Runs dralum on the bundled example tape and shows the summary table it writes.
# From the repository root: examples/run-dralum.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j --target dralum >/dev/null
run="$build/example-run"
mkdir -p "$run"
cp "$root/examples/dralum/example.endf" "$run/example.endf"
cd "$run"
# Library name, then the default table (ENDF.MF2) and log (DRALUM.LOG) names.
printf 'example.endf\n\n\n' | "$build/bin/dralum"
echo
echo "--- ENDF.MF2 (the log is in $run/DRALUM.LOG)"
cat ENDF.MF2
