#!/bin/sh
# validate_installed.sh CMAKE BUILD_DIR: installs the build into a scratch root, then validates the
# installed desktop entry and metainfo as one tree, and that the icon the entry names is there.
set -eu
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" "$1" --install "$2" --prefix /usr >/dev/null
root="$stage/usr/share"
entry="$root/applications/org.zarvo.Zarvo.desktop"
faults=$(desktop-file-validate "$entry" 2>&1) || true
if [ -n "$faults" ]; then
  echo "$faults"
  exit 1
fi
appstreamcli validate-tree --no-net --strict --explain "$stage"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  test -f "$root/icons/hicolor/$size/apps/$icon.png" || { echo "no $size icon named $icon"; exit 1; }
done
test -f "$root/icons/hicolor/scalable/apps/$icon.svg" || { echo "no scalable icon named $icon"; exit 1; }
