#!/usr/bin/env bash
# Runs Kelmoran on the example one-line file and shows the directory line it writes back.
# From the repository root: examples/run-kelmoran.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder Kelmoran example-run-kelmoran "$root/examples/kelmoran/xsdir1"
echo "--- xsdir1 before"
cat xsdir1
echo
# One-line file name, then the ACE file's base name: a blank answer takes columns 1-6 of the line.
printf 'xsdir1\n\n' | "$build/bin/Kelmoran"
echo
echo "--- xsdir1 after (columns 24-37 rewritten)"
cat xsdir1
