#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (default 20), seeded with
# the corpus of fuzz/corpus/<target>/. Any crash, sanitizer report, leak or hang (an input
# running over FUZZ_TIMEOUT seconds, default 10) fails the run and leaves the input in
# build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
timeout_s="${FUZZ_TIMEOUT:-10}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mkdir -p "$build/findings"
status=0
for target in "$build"/bin/*_fuzz; do
  name="$(basename "$target")"
  work="$build/corpus/$name"
  mkdir -p "$work"
  [ -d "$root/fuzz/corpus/$name" ] && cp -n "$root/fuzz/corpus/$name"/* "$work"/ 2>/dev/null || true
  [ "$name" = dralum_fuzz ] && cp -n "$root"/examples/dralum/* "$work"/ 2>/dev/null || true
  echo "== $name (${seconds} s)"
  if ! (cd "$build/findings" && "$target" -max_total_time="$seconds" -timeout="$timeout_s" -rss_limit_mb=2048 \
        -print_final_stats=1 -close_fd_mask=3 "$work" 2>"$build/findings/$name.log"); then
    echo "finding in $name:"; tail -40 "$build/findings/$name.log"; status=1
  else
    grep -E "stat::number_of_executed_units" "$build/findings/$name.log" || true
  fi
done
exit $status
