#!/usr/bin/env bash
# Scanning speed of dralum: a tape of many materials (File 1, a resonance section with a few
# hundred resonances, and a long File 3) scanned by dralum against `wc -l` of the same file, side
# by side. Size in MB from BENCH_MB (default 1024).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
mb="${BENCH_MB:-1024}"
bench_build dralum
bench_scratch
python3 - "$mb" <<'PY'
import sys
mb = int(sys.argv[1])

def num(v):
    if isinstance(v, int):
        return str(v).rjust(11)
    m, e = ("%.6e" % v).split("e")
    return (m + ("-" if int(e) < 0 else "+") + str(abs(int(e)))).rjust(11)

cards = []
def card(data, mf, mt):
    cards.append(data.ljust(66) + "%4d%2d%3d%5d\n" % (2631, mf, mt, len(cards) % 100000))
def cont(c1, c2, l1, l2, n1, n2, mf, mt):
    card(num(c1) + num(c2) + num(l1) + num(l2) + num(n1) + num(n2), mf, mt)
def end(mat, mf):
    cards.append(" 0.000000+0 0.000000+0          0          0          0          0%4d%2d  0%5d\n" % (mat, mf, 99999 if mf else 0))

# File 1: descriptive section.
cont(26056.0, 55.454, 0, 0, 0, 0, 1, 451)
cont(0.0, 0.0, 0, 0, 0, 6, 1, 451)
cont(1.0, 2.0e7, 0, 0, 10, 8, 1, 451)
cont(0.0, 0.0, 0, 0, 1, 2, 1, 451)
card(" 26-Fe- 56  BENCHMARK  EVAL-JAN26", 1, 451)
end(2631, 1); end(2631, 0)
# File 2: Reich-Moore range of 300 resonances and an unresolved range.
cont(26056.0, 55.454, 0, 0, 1, 0, 2, 151)
cont(26056.0, 1.0, 0, 0, 2, 0, 2, 151)
cont(1.0e-5, 2.0e4, 1, 3, 0, 0, 2, 151)
cont(0.0, 0.54, 0, 0, 1, 0, 2, 151)
cont(55.454, 0.0, 0, 0, 1800, 300, 2, 151)
for k in range(300):
    card(num(1.0e3 + 60.0 * k) + num(0.5) + num(0.6) + num(0.5) + num(0.0) + num(0.0), 2, 151)
cont(2.0e4, 1.0e5, 2, 2, 0, 0, 2, 151)
cont(0.0, 0.54, 0, 0, 1, 0, 2, 151)
cont(55.454, 0.0, 0, 0, 1, 0, 2, 151)
cont(0.5, 0.0, 5, 0, 18, 2, 2, 151)
for k in range(3):
    card(num(2.0e4) + num(2.2e3) + num(0.0) + num(0.9) + num(1.5) + num(0.0), 2, 151)
end(2631, 2); end(2631, 0)
# File 3: a long cross-section table.
points = 30000
cont(26056.0, 55.454, 0, 0, 0, 0, 3, 1)
cont(0.0, 0.0, 0, 0, 1, points, 3, 1)
card(num(points) + num(2), 3, 1)
for k in range(points // 3):
    card("".join(num(1.0e-5 * 1.001 ** (3 * k + j)) + num(10.0) for j in range(3)), 3, 1)
end(2631, 3); end(2631, 0)
cards.append(" 0.000000+0 0.000000+0          0          0          0          0   0 0  0    0\n")
material = "".join(cards).encode()

with open("tape.endf", "wb") as f:
    f.write(b" benchmark tape of repeated materials".ljust(66) + b"   1 0  0    0\n")
    for _ in range(max(1, mb * 1024 * 1024 // len(material))):
        f.write(material)
    f.write(b" 0.000000+0 0.000000+0          0          0          0          0  -1 0  0    0\n")
PY
cat tape.endf > /dev/null  # into the page cache for both runs
printf 'tape.endf\n\n\n' > answers
t_wc=$(best_seconds /dev/null wc -l tape.endf)
t_dralum=$(best_seconds answers "$build/bin/dralum")
echo "size:      $(du -m tape.endf | cut -f1) MB, $(($(wc -l < ENDF.MF2) - 1)) materials"
echo "wc -l:     ${t_wc} s"
echo "dralum:    ${t_dralum} s"
echo "ratio:     $(ratio "$t_dralum" "$t_wc") (target: at most 3)"
