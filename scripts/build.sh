#!/usr/bin/env bash
# Configures and builds one build folder, whole or only the named targets:
# build.sh FOLDER [-cmake-options...] [targets...]
# (a "--" before the targets is allowed).
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: build.sh FOLDER [-cmake-options...] [targets...]"
if [ $# -eq 0 ] || [[ $1 == -* ]]; then
  echo "$usage" >&2
  exit 2
fi
folder=$1
shift
options=()
targets=()
for word in "$@"; do
  case "$word" in
    --) ;;
    -*) options+=("$word") ;;
    *) targets+=(--target "$word") ;;
  esac
done
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" -j"$(nproc)" "${targets[@]}"
