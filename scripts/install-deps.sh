#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need.
# Does nothing when they are all there already.
set -euo pipefail

updated=no

# Installs those of the named packages that are not installed yet.
install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ $updated = no ]; then
    apt-get update -q
    updated=yes
  fi
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install \
  cmake make g++ clang \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev libqt6test6 qt6-qpa-plugins libgl-dev \
  fonts-dejavu-core fonts-dejavu-extra

# The fuzzer runtime of the clang that is installed.
clang_major=$(clang -dumpversion | cut -d. -f1)
install "libclang-rt-$clang_major-dev"
