#!/usr/bin/env bash
# Configures and builds one build folder, whole or only the named targets:
# build.sh FOLDER [cmake options...] [-- targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
