#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in release mode in their
# own folder, runs every one of them, and prints each one's ratio to the
# plain or raw work it is measured beside.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DYS_BENCH=ON -DYS_SANITIZE=OFF benchmarks
# The window benchmarks show their windows on no screen.
export QT_QPA_PLATFORM=offscreen

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for bench in build-bench/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" 2>&1 | tee -a "$results" | sed '/Library was built as DEBUG/d'
done
if grep -q 'Library was built as DEBUG' "$results"; then
  echo "(Left out above: \"Library was built as DEBUG\" comes from the benchmark library as Debian built it, not from these benchmarks, which are built in release mode.)"
fi

echo "== ratios (x_raw: over the raw file work; x_plain: over plain Qt widgets)"
awk '/^BM_/ { for (i = 2; i <= NF; i++) if ($i ~ /^x_(raw|plain)=/) print $1, $i }' "$results"
