#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of runs with a
# fixed seed, starting from its seed corpus: run-fuzzers.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
runs=${YS_FUZZ_RUNS:-20000}
# Targets that drive an editor's window take far longer per input.
window_runs=${YS_FUZZ_WINDOW_RUNS:-3000}
# Four times the files' 64 KiB buffer, so that reads and writes run past it.
max_len=262144
work=$(mktemp -d)
# The targets that drive an editor's window need no display.
export QT_QPA_PLATFORM=offscreen
# Font caches that Qt's system libraries keep are not the targets' leaks.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
trap 'rm -rf "$work"' EXIT

status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  target_runs=$runs
  # grep reads all of ldd's output: with -q it could stop early and fail the pipe.
  if ldd "$target" | grep libQt6Widgets >/dev/null; then
    target_runs=$window_runs
  fi
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then
    cp -r "fuzz/corpus/$name/." "$corpus/"
  fi
  # Deep nesting must be caught too: the targets run on a small stack.
  if ! (ulimit -s 1024; "$target" -runs="$target_runs" -seed=1 -timeout=10 \
          -rss_limit_mb=1024 -malloc_limit_mb=256 -max_len=$max_len \
          -artifact_prefix="$work/" "$corpus" >"$work/$name.log" 2>&1); then
    echo "FUZZ FAILED: $name"
    tail -n 60 "$work/$name.log"
    status=1
  elif grep -q "disabled leak detection" "$work/$name.log"; then
    # Memory that grows from input to input turns the leak check off.
    echo "FUZZ FAILED: $name keeps memory from one input to the next"
    status=1
  else
    echo "fuzz ok: $name ($(grep -c . "$work/$name.log") log lines, $target_runs runs)"
  fi
done
exit $status
