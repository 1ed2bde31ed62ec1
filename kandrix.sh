#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for Kandrix, builds it, and then plays or tests it.
#   ./kandrix.sh play   build and start the game
#   ./kandrix.sh test   build twice (plain, and with the sanitizers) and run every test
set -eu
cd "$(dirname "$0")"

# The last line serves the package test: dpkg-shlibdeps (in dpkg-dev) and file let cpack work out
# the .deb's dependencies; appstreamcli and desktop-file-validate check the installed metadata.
PACKAGES="g++ make cmake pkg-config clang-format
  libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic xvfb xauth xdotool x11-apps x11-utils
  dpkg-dev file appstream desktop-file-utils"

install_missing_packages() {
  missing=""
  for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $package"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Kandrix needs these Debian packages. Install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends$missing" >&2
    exit 1
  fi
  echo "Installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

build() {  # build DIR [cmake options...]
  dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

run_tests() {  # run_tests DIR
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 600
}

case "${1:-}" in
  play)
    install_missing_packages
    build build
    exec build/kandrix
    ;;
  test)
    install_missing_packages
    build build
    run_tests build
    build build-asan -DKANDRIX_SANITIZE=ON
    run_tests build-asan
    echo "All tests passed."
    ;;
  *)
    echo "usage: $0 play | test" >&2
    exit 2
    ;;
esac
