#!/usr/bin/env bash
# Speed of update on a large library: one ACE data file of 2000 tables (BENCH_MB megabytes in
# all, default 500) and a list of one directory line per table, against `wc -l` of the same
# file, side by side; each time is the best of three runs, as other work shares the machine.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mb="${BENCH_MB:-500}"
tables=2000
bench_build update
bench_scratch
python3 - "$mb" "$tables" <<'PY'
import random, sys
mb, tables = int(sys.argv[1]), int(sys.argv[2])
rng = random.Random(1)
# Data lines as ACE text tables hold them: four reals of 20 columns.
pool = ["".join("%20.11E" % (rng.uniform(-1, 1) * 10 ** rng.randint(-12, 8)) for _ in range(4)) + "\n"
        for _ in range(4096)]
header_bytes = 2 * 81 + 12 * 73
per_table = max(1, (mb * 1024 * 1024 // tables - header_bytes) // 81)
with open("ENDF.ACE", "w") as data, open("xsdir_lst", "w") as xsdir:
    for t in range(tables):
        zaid = "%6d.80c" % (1001 + t)
        data.write("%s  %10.6f %11.4E   01/01/25\n" % (zaid, 1 + t / 7, 2.5301e-08))
        data.write("%-70s mat%4d\n" % ("generated table %d" % t, 100 + t % 9000))
        data.write(("%9d%10.0f" * 4 % (0, 0, 0, 0, 0, 0, 0, 0) + "\n") * 4)
        data.write(("%9d" * 8 % tuple(rng.randrange(100000) for _ in range(8)) + "\n") * 8)
        start = rng.randrange(len(pool))
        data.write("".join(pool[(start + i) % len(pool)] for i in range(per_table)))
        xsdir.write("%s%12.6f    %9s%2d%2d%4d%8d%6d%6d%10.4E\n" % (zaid, 1 + t / 7, " ENDF.ACE", 0, 1, 1, per_table + 14, 0, 0, 2.5301e-08))
PY
cat ENDF.ACE > /dev/null  # into the page cache for both runs
echo "xsdir_lst" > xsdir_name
t_wc=$(best_seconds /dev/null wc -l ENDF.ACE)
t_up=$(best_seconds xsdir_name "$build/bin/update")
lines=$("$build/bin/update" < xsdir_name | wc -l)
echo "size:    $(du -m ENDF.ACE | cut -f1) MB, $(wc -l < ENDF.ACE) lines, $tables tables, $lines directory lines written"
echo "wc -l:   ${t_wc} s"
echo "update:  ${t_up} s"
echo "ratio:   $(ratio "$t_up" "$t_wc") (target: at most 3)"
