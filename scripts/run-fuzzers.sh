#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of runs with a
# fixed seed, starting from its seed corpus: run-fuzzers.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
runs=${YS_FUZZ_RUNS:-20000}
work=$(mktemp -d)
# The targets that drive an editor's window need no display.
export QT_QPA_PLATFORM=offscreen
trap 'rm -rf "$work"' EXIT

status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then
    cp -r "fuzz/corpus/$name/." "$corpus/"
  fi
  # Deep nesting must be caught too: the targets run on a small stack.
  if ! (ulimit -s 1024; "$target" -runs="$runs" -seed=1 -timeout=10 \
          -rss_limit_mb=1024 -malloc_limit_mb=256 -max_len=65536 \
          -artifact_prefix="$work/" "$corpus" >"$work/$name.log" 2>&1); then
    echo "FUZZ FAILED: $name"
    tail -n 60 "$work/$name.log"
    status=1
  else
    echo "fuzz ok: $name ($(grep -c . "$work/$name.log") log lines, $runs runs)"
  fi
done
exit $status
