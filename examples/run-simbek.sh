#!/usr/bin/env bash
# Runs simbek on the example evaluation and shows the four decks it writes.
# From the repository root: examples/run-simbek.sh
set -euo pipefail
source "$(dirname "$0")/lib.sh"
example_run_folder simbek example-run-simbek "$root/examples/simbek/example.endf"
# ENDF-6 file name, ZA, temperature in kelvin.
printf 'example.endf\n26056\n293.6\n' | "$build/bin/simbek"
show_files KOLDEN.INP MASHUR.INP VORTA1.INP DUNMERAK.INP
