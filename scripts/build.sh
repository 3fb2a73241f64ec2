#!/usr/bin/env bash
# Configures and builds one build folder, whole or only the named targets:
# build.sh FOLDER [-cmake-options...] [-j N] [targets...]
# (a "--" before the targets is allowed; every word after it is a target).
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: build.sh FOLDER [-cmake-options...] [-j N] [targets...]"
if [ $# -eq 0 ] || [[ $1 == -* ]]; then
  echo "$usage" >&2
  exit 2
fi
folder=$1
shift
options=()
jobs=(-j"$(nproc)")
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --)
      shift
      for word in "$@"; do targets+=(--target "$word"); done
      break ;;
    # CMake options whose value may be the next word.
    -S|-B|-C|-D|-U|-G|-T|-A|--toolchain|--install-prefix|--preset)
      if [ $# -lt 2 ]; then
        echo "build.sh: $1 needs a value; $usage" >&2
        exit 2
      fi
      options+=("$1" "$2")
      shift ;;
    -j|--parallel)
      if [[ ${2-} =~ ^[0-9]+$ ]]; then
        jobs=("$1" "$2")
        shift
      else
        jobs=("$1")
      fi ;;
    -j*) jobs=("$1") ;;
    -*) options+=("$1") ;;
    *) targets+=(--target "$1") ;;
  esac
  shift
done

# A folder built by another user, such as root, cannot be built in again.
if [ -e "$folder" ] && [ -n "$(find -H "$folder" ! -writable -print -quit 2>/dev/null)" ]; then
  whole=$(realpath -m "$folder")
  echo "Cannot write in the build folder $whole (was it built as root?); remove it as root, for example: sudo rm -rf $whole" >&2
  exit 1
fi
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" "${jobs[@]}" "${targets[@]}"
