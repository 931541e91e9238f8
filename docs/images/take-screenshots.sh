#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots: both programs at their first start on a 1600 x 1000 screen, in the
# style's light colours and in qt6ct's "darker" scheme, at scale 1 and 2, on a private Xvfb (no
# window manager: the windows lie where the programs put them). Needs a built tree, Xvfb,
# xdotool, ImageMagick's import and qt6ct.
# Usage: docs/images/take-screenshots.sh [build directory]
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(cd "${1:-$src/build}" && pwd)/bin
out=$src/docs/images
work=$(mktemp -d "${TMPDIR:-/tmp}/kv-shots.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/run" "$work/config/qt6ct"
chmod 700 "$work/run"
cp "$bin/Kartovia" "$bin/Rotovia" "$work/prog/"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
# A display of our own: the server picks a free number and reports it.
: >"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
for _ in $(seq 100); do
  grep -q '[0-9]' "$work/displayfd" && break
  sleep 0.1
done
export DISPLAY=:$(tr -dc '0-9' <"$work/displayfd")
xdotool getmouselocation >/dev/null
for theme in light dark; do
  for scale in 1 2; do
    if [ "$theme" = dark ]; then export QT_QPA_PLATFORMTHEME=qt6ct; else unset QT_QPA_PLATFORMTHEME; fi
    export QT_SCALE_FACTOR=$scale
    rm -f "$work/prog/kartovia.ini" "$work/prog/Rotovia.ini"
    (cd "$work/prog" && exec ./Kartovia JN18DU >/dev/null 2>&1) &
    kpid=$!
    for _ in $(seq 100); do
      win=$(xdotool search --onlyvisible --pid "$kpid" --name '^Kartovia$' 2>/dev/null | head -n1) || true
      [ -n "$win" ] && break
      sleep 0.1
    done
    # A station chosen in the call-sign box (Ctrl+L), so the readouts speak; the window settles
    # first (found as soon as it is mapped, it is not yet ready for the focus).
    sleep 2.5
    eval "$(xdotool getwindowgeometry --shell "$win")"
    xdotool windowfocus "$win" 2>/dev/null || true
    sleep 0.5
    xdotool key --clearmodifiers ctrl+l
    sleep 0.3
    xdotool type --delay 40 JA1
    (cd "$work/prog" && exec ./Rotovia >/dev/null 2>&1) &
    rpid=$!
    sleep 3
    import -window root "$out/both-$theme-${scale}x.png"
    kill "$rpid" "$kpid"
    wait "$rpid" "$kpid" 2>/dev/null || true
  done
done
echo "written: $out/both-{light,dark}-{1,2}x.png"
