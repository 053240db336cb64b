#!/usr/bin/env bash
# Runs dralum on the bundled example tape and shows the summary table it writes.
# From the repository root: examples/run-dralum.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder dralum example-run "$root/examples/dralum/example.endf"
# Library name, then the default table (ENDF.MF2) and log (DRALUM.LOG) names.
printf 'example.endf\n\n\n' | "$build/bin/dralum"
echo
echo "--- ENDF.MF2 (the log is in $run/DRALUM.LOG)"
cat ENDF.MF2
