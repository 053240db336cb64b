#!/usr/bin/env bash
# Splits a generated merged NJOY input file with tovesk and copies the same file with cp, side
# by side in one run, and prints both times, their ratio and tovesk's peak memory.
# Size in MB from BENCH_MB (default 1024), decks from BENCH_DECKS (default 10000).
set -euo pipefail

source "$(dirname "$0")/lib.sh"
bytes=$(( ${BENCH_MB:-1024} * 1048576 ))
decks=${BENCH_DECKS:-10000}
bench_build tovesk
bin="$build/bin/tovesk"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tovesk-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/split" "$scratch/copy"
merged=$scratch/merged.inp

# Decks of card images as NJOY input holds them: short cards padded to 80 columns with
# blanks, others without trailing blanks, a few comment and dash lines.
echo "generating $bytes bytes in $decks decks ..."
awk -v bytes="$bytes" -v decks="$decks" 'BEGIN {
  per_deck = bytes / decks
  pad = sprintf("%80s", "")
  n = 0
  card[n++] = substr("moder" pad, 1, 80)
  card[n++] = " 20 -21/"
  card[n++] = substr("reconr" pad, 1, 80)
  card[n++] = " -21 -22/"
  card[n++] = substr(" '"'"'pendf tape for pu239 from endf/b-viii.0'"'"'/" pad, 1, 80)
  card[n++] = " 9437 3 0 /"
  card[n++] = " .001 0. .005 5.e-7/"
  card[n++] = "--"
  card[n++] = " 1.000000+0 2.000000-3 3.500000+5 1.234567-8 9.999999+9 0.000000+0 9437 3  1"
  card[n++] = substr(" 0/" pad, 1, 80)
  card[n++] = "---- not a marker line, copied as it stands"
  card[n++] = substr(" 293.6 600. 900. 1200./" pad, 1, 80)
  for (d = 1; d <= decks; d++) {
    line = sprintf("-- DECK%05d merged deck number %d", d, d)
    print line
    size = length(line) + 1
    for (i = 0; size < per_deck; i = (i + 1) % n) {
      print card[i]
      size += length(card[i]) + 1
    }
  }
}' > "$merged"
actual=$(stat -c %s "$merged")
echo "merged file: $actual bytes"
cat "$merged" > /dev/null  # both runs read it from the page cache

printf '../merged.inp\n\n' > "$scratch/answers"

now() { date +%s.%N; }
# run_timed <folder> <standard input> <command...>: prints the wall seconds of the command
# run in <folder>; its peak memory goes to $scratch/time.txt when /usr/bin/time is there.
run_timed() {
  local dir=$1 input=$2
  shift 2
  local measure=()
  [ -x /usr/bin/time ] && measure=(/usr/bin/time -v -o "$scratch/time.txt")
  local t0 t1
  t0=$(now)
  (cd "$dir" && "${measure[@]}" "$@" < "$input" > "$scratch/stdout" 2> "$scratch/stderr")
  t1=$(now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }'
}
# Peak memory and processor times of the last run, from /usr/bin/time.
usage() {
  if [ -f "$scratch/time.txt" ]; then
    awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); rss = $2 }
             /User time/ { gsub(/ /, "", $2); user = $2 }
             /System time/ { gsub(/ /, "", $2); sys = $2 }
             END { printf "peak RSS %s kB, user %s s, system %s s", rss, user, sys }' "$scratch/time.txt"
  else
    echo "no /usr/bin/time: peak RSS unknown"
  fi
}

cp_s=$(run_timed "$scratch/copy" /dev/null cp ../merged.inp merged.inp)
cp_usage=$(usage)
rm -f "$scratch/copy/merged.inp"

tovesk_s=$(run_timed "$scratch/split" "$scratch/answers" "$bin")
tovesk_usage=$(usage)
if [ "$(cat "$scratch/stderr")" != "TOVESK Completed" ]; then
  echo "tovesk did not complete:" >&2
  cat "$scratch/stderr" >&2
  exit 1
fi
written=$(find "$scratch/split" -name '*.NJI' | wc -l)

echo "cp     : $cp_s s  ($cp_usage)"
echo "tovesk : $tovesk_s s  ($tovesk_usage; $written deck files)"
awk -v t="$tovesk_s" -v c="$cp_s" 'BEGIN { printf "ratio tovesk/cp: %.2f (target at most 3)\n", t / c }'
