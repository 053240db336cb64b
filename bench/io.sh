#!/usr/bin/env bash
# Reading speed of the I/O layer: card images read with the ENDF-6 card layout against
# `wc -l` of the same file, side by side. Size in MB from BENCH_MB (default 1024).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mb="${BENCH_MB:-1024}"
bench_build io_scan
bench_scratch
# 81 bytes per card (80 columns and the line end): 66 columns of numbers, MAT, MF, MT and sequence number.
python3 - "$mb" <<'PY'
import sys
mb = int(sys.argv[1])
line = (" 2.605600+4 5.545400+1" + "".join("%11d" % v for v in (0, 1, 1, 0)) + "%4d%2d%3d%5d" % (2631, 2, 151, 1) + "\n").encode()
block = line * 100000
with open("cards.txt", "wb") as f:
    for _ in range(max(1, mb * 1024 * 1024 // len(block))):
        f.write(block)
PY
cat cards.txt > /dev/null  # into the page cache for both runs
t_wc=$(best_seconds /dev/null wc -l cards.txt)
t_io=$(best_seconds /dev/null "$build/bin/io_scan")
echo "size: $(du -m cards.txt | cut -f1) MB"
echo "wc -l:   ${t_wc} s"
echo "io_scan: ${t_io} s"
echo "ratio:   $(ratio "$t_io" "$t_wc")"
