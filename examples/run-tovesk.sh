#!/usr/bin/env bash
# Runs tovesk on the example merged NJOY input and shows the deck files it writes.
# From the repository root: examples/run-tovesk.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder tovesk example-run-tovesk "$root/examples/tovesk/example.inp"
# Master file name, then the deck to extract: a blank answer writes every deck.
printf 'example.inp\n\n' | "$build/bin/tovesk"
show_files FE56.NJI U235.NJI CUNAT.NJI
