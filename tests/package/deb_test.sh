#!/usr/bin/env bash
# The Debian package as a user gets it: built by cpack from the build tree, checked by lintian
# (no error), installed by dpkg, and its programs run from where dpkg put them. As root (CI) dpkg
# installs it into a scratch root that holds a copy of this machine's package database, so that
# dpkg checks the declared dependencies against what is installed here and nothing of the machine
# is touched; then removes it again, which must leave no file of it. The package's scripts (the
# ldconfig call cpack adds for a library under /usr/lib) run outside the scratch root, which has no
# shell, with a stand-in ldconfig: the scratch root's libraries are none of the machine's. As
# anyone else the package is unpacked with dpkg-deb.
# deb_test.sh BUILD_DIR SUMMARY_FILE
set -euo pipefail
build=$1
summary=$2
work=$(mktemp -d /tmp/zarvo-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/zarvo_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Architecture Section Maintainer Depends Recommends
dpkg-deb --field "$deb" Depends | grep -q 'libc6' || fail "no shared-library dependencies declared (dpkg-shlibdeps)"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "the window's toolkit is not declared"
dpkg-deb -c "$deb"

# lintian's errors fail the test; its warnings and notes are listed.
lintian --tag-display-limit 0 --info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
grep -q '^E: ' "$work/lintian.txt" && fail "lintian reports errors"
mkdir -p "$(dirname "$summary")"
echo "package: $(basename "$deb"), lintian: $(grep -c '^E: ' "$work/lintian.txt") errors, $(grep -c '^W: ' "$work/lintian.txt") warnings" >"$summary"

root="$work/root"
if [ "$(id -u)" -eq 0 ]; then
  mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$work/tools"
  cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
  printf '#!/bin/sh\necho "ldconfig $*" >>"%s"\n' "$work/ldconfig.log" >"$work/tools/ldconfig"
  chmod +x "$work/tools/ldconfig"
  scratch_dpkg() {
    PATH="$work/tools:$PATH" dpkg --root="$root" --log=/dev/null --force-script-chrootless "$@" >"$work/dpkg.log" 2>&1 \
      || { grep -v 'files list file for package' "$work/dpkg.log" >&2; fail "dpkg $* failed"; }
    grep -v 'files list file for package' "$work/dpkg.log"
  }
  scratch_dpkg -i "$deb"
  dpkg --root="$root" -s zarvo | grep -q '^Status: install ok installed' || fail "dpkg does not list zarvo as installed"
else
  dpkg-deb -x "$deb" "$root"
fi

# The programs from the installed place, with a home and state of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME/zarvo"
bin="$root/usr/bin"
version=$("$bin/zarvo" --version) || fail "zarvo --version failed"
echo "$version"
[[ "$version" == "zarvo "* ]] || fail "zarvo --version printed: $version"
"$bin/zarvo" list /etc >"$work/list.txt" || fail "zarvo list /etc failed"
grep -qi 'passwd' "$work/list.txt" || fail "zarvo list /etc does not list passwd"
# A defaults file, so that no first-start box waits for an answer; the window reports its first
# scan and ends.
printf 'ZVS\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0Zarvo\0%s\r\n1\0000\0000\0000\0000\r\n3-15-1996\0002:30:00\r\n1\0001\0000\000*.*\r\nDo Not Change These Settings!\r\n' \
  "${version#zarvo }" >"$XDG_CONFIG_HOME/zarvo/ZARVO.DAT"
window=$(cd "$work" && QT_QPA_PLATFORM=offscreen ZARVO_REPORT_FIRST_SCAN=1 timeout 30 "$bin/zarvo-window") \
  || fail "zarvo-window did not start offscreen"
echo "$window"
[[ "$window" == "zarvo-window: file list filled, "* ]] || fail "zarvo-window printed: $window"

if [ "$(id -u)" -eq 0 ]; then
  scratch_dpkg -r zarvo
  left=$( { find "$root/usr" -type f 2>/dev/null || true; } | head -5)
  [ -z "$left" ] || fail "dpkg -r left files behind: $left"
fi
echo "deb_test: passed"
