#!/usr/bin/env bash
# Runs vutro on the example ACE table and its evaluation and shows the six decks it writes.
# From the repository root: examples/run-vutro.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder vutro example-run-vutro "$root/examples/vutro/example.ace" "$root/examples/vutro/example.endf"
# ACE file name, then ENDF-6 file name.
printf 'example.ace\nexample.endf\n' | "$build/bin/vutro"
show_files KOLDEN.INP MASHUR.INP VORTA1.INP GARNO.INP HOPSIN.INP BELTRIS.INP
