# Shared by the example scripts, sourced after `set -euo pipefail`.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# Made absolute here: the scripts change folder before they use it.
mkdir -p "$build"
build="$(cd "$build" && pwd)"

# example_run_folder <program> <folder> <example files...>: builds the program, then makes
# $build/<folder> afresh with copies of the example files and works in it.
example_run_folder() {
  local program=$1
  run="$build/$2"
  shift 2
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j --target "$program" >/dev/null
  rm -rf "$run"
  mkdir -p "$run"
  cp "$@" "$run/"
  cd "$run"
}

# show_files <names...>: each file under a heading.
show_files() {
  for name in "$@"; do
    echo
    echo "--- $name"
    cat "$name"
  done
}
