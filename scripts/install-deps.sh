#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and
# running the editors need, and unless "editor" is named also those of the
# tests, benchmarks and fuzz targets.
# install-deps.sh [editor|all]
set -euo pipefail

set_of_packages=${1:-all}
case "$set_of_packages" in
  editor|all) ;;
  *) echo "usage: install-deps.sh [editor|all]" >&2; exit 2 ;;
esac

updated=no

# Runs a command as root, through sudo when this user is not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Installs those of the named packages that are not installed yet; without
# root or sudo, says which are missing and how to install them, and stops.
install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}; install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  if [ $updated = no ]; then
    as_root apt-get update -q
    updated=yes
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install \
  cmake make g++ \
  qt6-base-dev qt6-qpa-plugins libgl-dev \
  fonts-dejavu-core fonts-dejavu-extra

[ "$set_of_packages" = all ] || exit 0

install clang googletest libgtest-dev libgmock-dev libbenchmark-dev libqt6test6
# The fuzzer runtime of the clang that is installed.
clang_major=$(clang -dumpversion | cut -d. -f1)
install "libclang-rt-$clang_major-dev"
