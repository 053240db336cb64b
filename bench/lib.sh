# Shared by the benchmark scripts, sourced after `set -euo pipefail`: the build folder, a
# scratch folder as the working directory, and the timing of a run.
bench_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$bench_root/build}"

# bench_build <target>: builds the target when the build folder does not hold it yet.
bench_build() {
  [ -x "$build/bin/$1" ] || { cmake -S "$bench_root" -B "$build" >/dev/null && cmake --build "$build" -j --target "$1" >/dev/null; }
}

# bench_scratch: a new folder, removed at exit, made the working directory.
bench_scratch() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/bench.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  cd "$work"
}

# best_seconds <input> <command...>: the shortest wall time of three runs of the command, with
# standard input from the file <input> and standard output discarded; other work may share the
# machine, and the shortest run is the one it disturbed least.
best_seconds() {
  local input=$1 best="" t0 t1 t
  shift
  for _ in 1 2 3; do
    t0=$(date +%s.%N); "$@" < "$input" > /dev/null; t1=$(date +%s.%N)
    t=$(echo "$t1 - $t0" | bc)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc)" = 1 ]; then best=$t; fi
  done
  echo "$best"
}

# ratio <a> <b>: a / b with two decimals.
ratio() { echo "scale=2; $1 / $2" | bc; }
