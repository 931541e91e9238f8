#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first start of both programs, as scripts/run.sh makes it, on a 1366 x 768 screen: without
# saved places Kartovia's windows and Rotovia's do not cover each other and lie on the screen.
# Then a place saved in Rotovia.ini still wins.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${KV_BIN_DIR:?}" "${KV_SOURCE_DIR:?}" "${KV_X11:?}"
source "$here/lib.sh"

SCREEN_W=1366
SCREEN_H=768
GENERATOR='rateur de cartes|Map Generator'
fatal() {
  kv_log "FAILED: $*"
  exit 1
}

# rect <window>: "x y width height" of the window on the screen.
rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}
on_screen() { # on_screen x y w h
  (($1 >= 0 && $2 >= 0 && $1 + $3 <= SCREEN_W && $2 + $4 <= SCREEN_H))
}
apart() { # apart x1 y1 w1 h1 x2 y2 w2 h2: the rectangles share no pixel
  (($1 + $3 <= $5 || $5 + $7 <= $1 || $2 + $4 <= $6 || $6 + $8 <= $2))
}

kv_require_tools
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo not installed"; exit 77; }
kv_setup_work
kv_start_xvfb "${SCREEN_W}x${SCREEN_H}x24" || fatal "no X server"

# ---- as scripts/run.sh starts them: Kartovia with a locator, then Rotovia; no settings files ------
[ ! -e "$WORK/prog/kartovia.ini" ] && [ ! -e "$WORK/prog/Rotovia.ini" ] || fatal "settings left over"
(cd "$WORK/prog" && exec ./Kartovia JN18DU >"$WORK/kartovia.log" 2>&1) &
wait_for 30 "Kartovia's process" kv_has_pid Kartovia || fatal "Kartovia did not start"
kpid=$(kv_prog_pid Kartovia)
wait_for 60 "Kartovia's map window" kv_has_window "$kpid" '^Kartovia$' || fatal "no map window"
wait_for 10 "the link" test -S "$WORK/run/kartovia.dde" || fatal "no azimuth link"
(cd "$WORK/prog" && exec ./Rotovia >"$WORK/rotovia.log" 2>&1) &
wait_for 30 "Rotovia's process" kv_has_pid Rotovia || fatal "Rotovia did not start"
rpid=$(kv_prog_pid Rotovia)
wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || fatal "no Rotovia window"
sleep 1 # the windows settle at their places

rwin=$(kv_window "$rpid" ROTOVIA)
read -r rx ry rw rh <<<"$(rect "$rwin")"
kv_log "Rotovia: ${rw}x${rh} at $rx,$ry"
check "Rotovia's window lies on the screen" on_screen "$rx" "$ry" "$rw" "$rh"
seen=0
for w in $(xdotool search --all --onlyvisible --pid "$kpid" --name "^Kartovia$|$GENERATOR" 2>/dev/null); do
  read -r kx ky kw kh <<<"$(rect "$w")"
  kv_log "Kartovia: \"$(xdotool getwindowname "$w")\" ${kw}x${kh} at $kx,$ky"
  check "Kartovia's window lies on the screen" on_screen "$kx" "$ky" "$kw" "$kh"
  check "Rotovia's window does not cover Kartovia's" apart "$rx" "$ry" "$rw" "$rh" "$kx" "$ky" "$kw" "$kh"
  seen=$((seen + 1))
done
check "Kartovia's windows were found" test "$seen" -ge 1

# ---- the place Rotovia saves at its end is the one it had; a saved place wins at the next start ---
kill -TERM "$rpid"
wait_for 20 "Rotovia's end" kv_no_pid Rotovia || fatal "Rotovia did not end"
check "Rotovia saved its place" grep -q "WLEFT=$rx"$'\r' "$WORK/prog/Rotovia.ini"
printf '%s\r\n' "[ROTOVIA]" "LANGUAGE=ENGLISH" "WLEFT=100" "WTOP=120" "WWIDTH=400" \
  "WHEIGHT=127" "[SERVER]" "SERVER_PORT=0" >"$WORK/prog/Rotovia.ini"
(cd "$WORK/prog" && exec ./Rotovia >>"$WORK/rotovia.log" 2>&1) &
wait_for 30 "Rotovia's process" kv_has_pid Rotovia || fatal "Rotovia did not start again"
rpid=$(kv_prog_pid Rotovia)
wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || fatal "no Rotovia window"
sleep 1
read -r rx ry rw rh <<<"$(rect "$(kv_window "$rpid" ROTOVIA)")"
kv_log "Rotovia with a saved place: ${rw}x${rh} at $rx,$ry"
check "the saved place wins" test "$rx,$ry" = "100,120"

if ((failures)); then
  kv_log "$failures check(s) failed"
  exit 1
fi
kv_log "all checks passed"
