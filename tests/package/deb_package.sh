#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user meets it: made by cpack from the build, installed with apt-get,
# both programs started from /usr/bin on a private X server (their windows must appear),
# --version answered without a display, the settings written into the user's configuration
# folder (not beside the programs), every link of the installed README leading somewhere; then
# the package is removed again.
#
# Needs: KV_BUILD_DIR (a complete build configured with -DCMAKE_INSTALL_PREFIX=/usr), root.
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package with apt-get needs root (CI runs as root)"
  exit 77
fi
for t in cpack apt-get dpkg-deb Xvfb xdotool; do
  command -v "$t" >/dev/null || { echo "SKIP: $t is not installed (scripts/deps.sh test)"; exit 77; }
done

pkg=kartovia-rotovia
build=${KV_BUILD_DIR:?}
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ "$prefix" != /usr ]; then
  echo "FAIL: $build is configured for $prefix; the package needs -DCMAKE_INSTALL_PREFIX=/usr"
  echo "      (scripts/test.sh configures it so)"
  exit 1
fi
if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: $pkg is installed already; this test installs and removes it (apt-get remove $pkg)"
  exit 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/kv-deb.XXXXXX")
pids=()
installed=0
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  sleep 0.3
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  if [ "$installed" = 1 ]; then
    apt-get remove -y -qq -o DPkg::Lock::Timeout=300 "$pkg" >"$WORK/remove.log" 2>&1 \
      || { echo "FAIL: apt-get remove $pkg"; cat "$WORK/remove.log"; }
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# wait_for <seconds> <command...>
wait_for() {
  local end=$(($(date +%s) + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$end" ] && return 1
    sleep 0.1
  done
}

# ---- the package --------------------------------------------------------------------------
if ! (cd "$build" && cpack -G DEB -B "$WORK/pkg") >"$WORK/cpack.log" 2>&1; then
  cat "$WORK/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(ls "$WORK"/pkg/"$pkg"_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: no .deb in $WORK/pkg"; cat "$WORK/cpack.log"; exit 1; }
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6serialport6 qt6-qpa-plugins \
         fonts-liberation2 hamradio-files xdg-utils; do
  grep -q "\b$d\b" <<<"$depends" || fail "the package does not depend on $d"
done
# Paths only; a link is listed as "path -> target".
listing=$(dpkg-deb -c "$deb")
contents=$(awk '{ if ($(NF-1) == "->") print $(NF-2); else print $NF }' <<<"$listing")
for f in ./usr/bin/kartovia ./usr/bin/rotovia ./usr/bin/azimuth-listen \
         ./usr/share/man/man1/kartovia.1.gz ./usr/share/man/man1/rotovia.1.gz \
         ./usr/share/man/man1/azimuth-listen.1.gz \
         ./usr/share/applications/io.github.kartovia.Kartovia.desktop \
         ./usr/share/metainfo/io.github.kartovia.Rotovia.metainfo.xml \
         ./usr/share/doc/kartovia-rotovia/copyright ./usr/share/doc/kartovia-rotovia/changelog.gz \
         ./usr/share/doc/kartovia-rotovia/LICENSE; do
  grep -qx "$f" <<<"$contents" || fail "$f is not in the package"
done
# The capitalised names are links to the lower-case commands and their pages.
for l in "./usr/bin/Kartovia -> kartovia" "./usr/bin/Rotovia -> rotovia" \
         "./usr/share/man/man1/Kartovia.1.gz -> kartovia.1.gz" \
         "./usr/share/man/man1/Rotovia.1.gz -> rotovia.1.gz"; do
  grep -qF -- "$l" <<<"$listing" || fail "no link $l in the package"
done
for size in 16 24 32 48 64 128 256; do
  for icon in kartovia rotovia; do
    f=./usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    grep -qx "$f" <<<"$contents" || fail "$f is not in the package"
  done
done
# Debian's own checker, at its default level: neither errors nor warnings.
if command -v lintian >/dev/null; then
  if lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1; then
    ok "lintian: $(wc -l <"$WORK/lintian.log") informational lines"
  else
    cat "$WORK/lintian.log"
    fail "lintian found errors or warnings"
  fi
else
  fail "lintian is not installed (scripts/deps.sh test)"
fi
grep -q 'fake-arswin' <<<"$contents" && fail "the development tool fake-arswin is in the package"
grep -q '/docs/images' <<<"$contents" && fail "the README's screenshots are in the package"

# ---- install --------------------------------------------------------------------------------
export DEBIAN_FRONTEND=noninteractive
if apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >"$WORK/install.log" 2>&1; then
  installed=1
  ok "apt-get install $(basename "$deb")"
else
  cat "$WORK/install.log"
  echo "FAIL: apt-get install"
  exit 1
fi

# Without a display: the version answers.
for p in kartovia Kartovia rotovia Rotovia azimuth-listen; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "/usr/bin/$p" --version 2>&1)
  name=$p
  [ "$p" = azimuth-listen ] || name=${p^} # the program's name, whichever command started it
  [ "$out" = "$name $(dpkg-deb -f "$deb" Version)" ] && ok "$p --version: $out" \
    || fail "/usr/bin/$p --version said \"$out\""
done

# Every relative link of the installed README leads to an installed file.
doc=/usr/share/doc/$pkg
for link in $(grep -oE '\]\([^)#]+\)' "$doc/README.md" | sed 's/^](//; s/)$//' | grep -v '://'); do
  [ -e "$doc/$link" ] || fail "the installed README links to $link, which is not installed"
done

# ---- both programs on a private X server, as a new user ----------------------------------
mkdir -p "$WORK/home" "$WORK/run"
chmod 700 "$WORK/run"
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_RUNTIME_DIR=$WORK/run
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES KV_SETTINGS_DIR KARTOVIA_START_MINIMIZED SESSION_MANAGER
: >"$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/displayfd" 2>"$WORK/xvfb.log" &
pids+=($!)
wait_for 30 grep -q '[0-9]' "$WORK/displayfd" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(tr -dc '0-9' <"$WORK/displayfd")
wait_for 30 xdotool getmouselocation || { echo "FAIL: the X server does not answer"; exit 1; }

/usr/bin/Kartovia >"$WORK/kartovia.log" 2>&1 &
kartovia=$!
pids+=($kartovia)
wait_for 30 xdotool search --onlyvisible --class Kartovia \
  && ok "Kartovia's window appeared" || fail "no Kartovia window within 30 s"
wait_for 10 test -S "$XDG_RUNTIME_DIR/kartovia.dde" || fail "Kartovia does not publish its link"

/usr/bin/Rotovia >"$WORK/rotovia.log" 2>&1 &
rotovia=$!
pids+=($rotovia)
wait_for 30 xdotool search --onlyvisible --class Rotovia \
  && ok "Rotovia's window appeared" || fail "no Rotovia window within 30 s"

# Ended as the desktop ends them: each writes its settings file on the way out.
for p in $rotovia $kartovia; do
  kill -TERM "$p"
  wait_for 20 sh -c "! kill -0 $p" || fail "process $p did not end on SIGTERM"
done
for f in kartovia/kartovia.ini rotovia/Rotovia.ini; do
  [ -f "$XDG_CONFIG_HOME/$f" ] && ok "settings written to \$XDG_CONFIG_HOME/$f" \
    || fail "no $XDG_CONFIG_HOME/$f"
done
for f in /usr/bin/kartovia.ini /usr/bin/Rotovia.ini; do
  [ -e "$f" ] && fail "$f was written beside the installed program"
done

if [ "$failures" -ne 0 ]; then
  echo "--- Kartovia's output"; cat "$WORK/kartovia.log"
  echo "--- Rotovia's output"; cat "$WORK/rotovia.log"
  exit 1
fi
exit 0
