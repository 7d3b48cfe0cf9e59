#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, or names them and stops. With --tests
# also those only the test run needs (./test.sh), which building and running the program does
# not. The installer's progress goes to standard error.
set -euo pipefail
# xvfb, dbus-daemon, at-spi2-core and python3-pyatspi: the test that reads the window through the
# accessibility bus, as a screen reader does. xdg-utils: the window opens a listed file with the
# program the desktop associates with its type. libexiv2-dev: the picture reader module.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgtest-dev libgmock-dev libbenchmark-dev tzdata
  xvfb dbus-daemon at-spi2-core python3-pyatspi xdg-utils libexiv2-dev)
# samba and smbclient: the test that a Samba server shows the names, attributes and dates zarvo does.
# clang-14 and libclang-rt-14-dev: the fuzz targets (libFuzzer and the sanitizers' runtimes);
# llvm-14: the symbolizer that names the lines in a finding's stack.
# orca, speech-dispatcher and its audio plugins, openbox, xdotool and dbus-x11: the test that runs
# the Orca screen reader over the window and reads what it says.
# libimage-exiftool-perl and python3-pil: the tests that make pictures, date them and compare the
# dates zarvo reads with exiftool's.
# desktop-file-utils and appstream: the validators of the desktop entry and the metainfo.
# man-db, groff-base and mandoc: the test that the manuals render and lint without a warning.
# bash-completion, zsh and fish: the test that completes command lines in each shell.
# lintian: the test that builds the Debian package checks it as Debian's archive would.
# clang-format-14: the test that the sources keep the style of .clang-format.
test_packages=(samba smbclient clang-14 libclang-rt-14-dev llvm-14
  orca speech-dispatcher speech-dispatcher-audio-plugins openbox xdotool dbus-x11
  libimage-exiftool-perl python3-pil desktop-file-utils appstream man-db groff-base mandoc
  bash-completion zsh fish lintian clang-format-14)
for argument in "$@"; do
  case "$argument" in
    --tests) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing the Debian packages the build needs: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update >&2
  apt-get install -y --no-install-recommends "${missing[@]}" >&2
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
