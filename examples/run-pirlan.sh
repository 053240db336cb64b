#!/usr/bin/env bash
# Runs pirlan on the example MATXS file; its summary report goes to standard output.
# From the repository root: examples/run-pirlan.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder pirlan example-run-pirlan "$root/examples/pirlan/example.matxs"
# The MATXS file name, the only answer; pirlan writes no file.
printf 'example.matxs\n' | "$build/bin/pirlan"
