#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# Builds the Debian package and judges it as Debian does: lintian must print
# nothing at its default level, and apt must be able to install it. Then
# unpacks it into a throw-away root, checks what it installs and depends on,
# and starts the installed program as its menu entry says, in a private X
# server; its window must be titled "Tintara" and close with exit code 0.
# Usage: package.sh BUILD-DIR CLOSE-WINDOW
set -euo pipefail
build=$1 close_window=$2
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"

(cd "$build" && cpack -G DEB -B "$E2E_WORK/package" >"$E2E_WORK/cpack.log" 2>&1) || fail "cpack: $(cat "$E2E_WORK/cpack.log")"
deb=$(ls "$E2E_WORK"/package/tintara_*.deb)
echo "ok: built $(basename "$deb")"

# Any error or warning fails; an override would need its reason written next to it.
lintian --fail-on error,warning "$deb" >"$E2E_WORK/lintian.log" 2>"$E2E_WORK/lintian.err" \
  || fail "lintian: $(cat "$E2E_WORK/lintian.log" "$E2E_WORK/lintian.err")"
[ ! -s "$E2E_WORK/lintian.log" ] || fail "lintian: $(cat "$E2E_WORK/lintian.log")"
echo "ok: lintian is silent"
# What apt would do, without doing it: every dependency must be known to it.
apt-get install --simulate "$deb" >"$E2E_WORK/apt.log" 2>&1 || fail "apt: $(cat "$E2E_WORK/apt.log")"
grep -q "^Inst tintara " "$E2E_WORK/apt.log" || fail "apt would not install the package: $(cat "$E2E_WORK/apt.log")"
echo "ok: apt would install it"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6svg6 libjpeg62-turbo libemf2svg1 libwmf-0.2-7 qt6-image-formats-plugins fonts-urw-base35; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"
echo "ok: run-time dependencies"

root=$E2E_WORK/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/org.example.tintara.Tintara.desktop
for file in "$root/usr/bin/tintara" "$desktop" \
            "$root/usr/share/metainfo/org.example.tintara.Tintara.metainfo.xml" \
            "$root/usr/share/icons/hicolor/scalable/apps/tintara.svg" \
            "$root/usr/share/man/man1/tintara.1.gz" \
            "$root/usr/share/doc/tintara/copyright" "$root/usr/share/doc/tintara/changelog.gz"; do
  [ -e "$file" ] || fail "the package lacks ${file#"$root"}"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tintara.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
echo "ok: program, menu entry, metainfo, icons, manual page, copyright and changelog in place"

# The newest entries of the changelog and of the metainfo's releases name the
# package's version: neither was forgotten when the version moved on.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(zcat "$root/usr/share/doc/tintara/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, the package $version"
release=$(grep -o -m1 '<release version="[^"]*"' "$root/usr/share/metainfo/org.example.tintara.Tintara.metainfo.xml" | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the package $version"
echo "ok: changelog and metainfo describe version $version"

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
e2e_start_x
PATH="$root/usr/bin:$PATH" e2e_start_app Tintara $exec_line
echo "ok: the menu entry's command shows the window"
e2e_close_and_wait "$close_window" || fail "exit code $?"
echo "ok: closed with exit code 0"
