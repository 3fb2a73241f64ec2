#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets for a fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
jobs=$(nproc)

echo "== build and test"
bash scripts/build.sh build -DYS_TESTS=ON -DYS_BENCH=ON
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizer build and test"
bash scripts/build.sh build-asan -DYS_SANITIZE=ON -DYS_TESTS=ON -DYS_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz targets"
bash scripts/build.sh build-fuzz -DYS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
bash scripts/run-fuzzers.sh build-fuzz
