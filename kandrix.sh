#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian machine for Kandrix, builds it, and then plays, tests or packages it.
#   ./kandrix.sh play [OPTION]...   build the game alone and start it with the options given
#   ./kandrix.sh test               build everything twice (plain, and with the sanitizers)
#                                   and run every test
#   ./kandrix.sh package            make the Debian source and binary packages with Debian's own
#                                   tools (debian/); the .deb's path is the last line printed
# Each command builds in a folder of its own (build-play; build and build-asan; build-package),
# so that none changes what another builds or packs.
set -eu
cd "$(dirname "$0")"

# What building and running the game needs, and nothing more. libspeechd-dev is the client of
# the desktop's speech service; libglib2.0-dev (GIO) reads the desktop's accessibility settings;
# the window talks to X11 and Wayland beside SDL (libx11-dev, libwayland-dev); gettext's msgfmt
# compiles the catalogues of the texts (xgettext and msgmerge make and merge them).
PLAY_PACKAGES="g++ make cmake pkg-config
  libsdl2-dev libx11-dev libwayland-dev libfreetype-dev libfontconfig-dev libpng-dev
  fonts-ipafont-gothic libspeechd-dev libglib2.0-dev gettext"
# What making the Debian package with Debian's own tools needs besides: dpkg-buildpackage (in
# dpkg-dev) and debhelper, which debian/rules is written for, with the build-essential set every
# Debian package may take for granted.
PACKAGE_PACKAGES="$PLAY_PACKAGES build-essential dpkg-dev debhelper"
# What the tools, tests and benchmarks need besides. weston is the Wayland compositor the
# window's Wayland test runs on, nested in Xvfb; perf (in linux-perf) probes and counts the
# start-up benchmarks' programs; xclip puts text on the X clipboard and reads it back for the
# copy and paste test. The last line serves the package test: lintian checks the packages,
# appstreamcli and desktop-file-validate the installed metadata, update-mime-database (in
# shared-mime-info) the MIME type. The speech tests start a speech-dispatcher daemon of their
# own. grhino brings gtp-rhino, the engine kandrix-gtp plays whole games against.
TEST_PACKAGES="$PACKAGE_PACKAGES nlohmann-json3-dev
  speech-dispatcher speech-dispatcher-espeak-ng
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-utils xclip weston linux-perf
  grhino
  lintian appstream desktop-file-utils shared-mime-info"

install_missing_packages() {  # install_missing_packages PACKAGE...
  missing=""
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $package"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Kandrix needs these Debian packages. Install them with:" >&2
    echo "  sudo sh -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
    exit 1
  fi
  echo "Installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

configure() {  # configure DIR [cmake options...]
  dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
}

run_tests() {  # run_tests DIR
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 600
}

usage() {
  cat <<EOF
usage: $0 play [OPTION]... | test | package | --help
  play [OPTION]...  build the game alone and start it with the options given
  test              build everything twice (plain, and with the sanitizers) and run every test
  package           make the Debian source and binary packages in build-package/ with
                    Debian's own tools; the .deb's path is the last line printed
Run as root, it first installs the Debian packages that are missing; run as another user, it
names them with the line that installs them and stops.
EOF
}

case "${1:-}" in
  -h | --help)
    usage
    ;;
  play)
    shift
    install_missing_packages $PLAY_PACKAGES
    configure build-play -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKANDRIX_BENCH=OFF \
      -DKANDRIX_TOOLS=OFF
    cmake --build build-play -j "$(nproc)" --target kandrix
    exec build-play/kandrix "$@"
    ;;
  test)
    install_missing_packages $TEST_PACKAGES
    # The plain build is the Release build the package test packs.
    configure build -DCMAKE_BUILD_TYPE=Release -DKANDRIX_WERROR=ON -DBUILD_TESTING=ON \
      -DKANDRIX_BENCH=ON -DKANDRIX_TOOLS=ON
    cmake --build build -j "$(nproc)"
    run_tests build
    configure build-asan -DKANDRIX_SANITIZE=ON -DKANDRIX_WERROR=ON -DBUILD_TESTING=ON \
      -DKANDRIX_TOOLS=ON
    cmake --build build-asan -j "$(nproc)"
    run_tests build-asan
    echo "All tests passed."
    ;;
  package)
    install_missing_packages $PACKAGE_PACKAGES
    # dpkg-buildpackage stops when a file debian/kandrix.install lists is not made, or one is made
    # that it does not list.
    sh tools/package/debian_package.sh . build-package
    ;;
  *)
    usage >&2
    exit 2
    ;;
esac
