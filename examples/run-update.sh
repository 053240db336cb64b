#!/usr/bin/env bash
# Runs update on the example list of directory lines and its ACE data file; the lines with
# their addresses go to standard output.
# From the repository root: examples/run-update.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder update example-run-update "$root/examples/update/xsdir.lst" "$root/examples/update/demo.ACE"
echo "--- xsdir.lst"
cat xsdir.lst
echo
echo "--- standard output of update"
# The list file name, the only answer.
printf 'xsdir.lst\n' | "$build/bin/update"
