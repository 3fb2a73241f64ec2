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

# Whether this user may run commands as root: is root, or may use sudo
# without a password, or types sudo's password on a terminal.
may_be_root() {
  [ "$(id -u)" -ne 0 ] || return 0
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  (: </dev/tty) 2>/dev/null || return 1
  sudo -v 2>/dev/null
}

# Installs those of the named packages that are not installed yet; when this
# user cannot install them, says which are missing and how, and stops.
install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local cannot="Missing packages: ${missing[*]}; install them as root: apt-get install ${missing[*]}"
  if ! may_be_root; then
    echo "$cannot" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  if [ $updated = no ]; then
    as_root apt-get update -q || { echo "$cannot" >&2; exit 1; }
    updated=yes
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    { echo "$cannot" >&2; exit 1; }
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
