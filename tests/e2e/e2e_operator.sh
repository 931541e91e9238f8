#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs as an operator meets them, on a private X server with a pseudo-terminal for the
# rotator: Rotovia starts Kartovia itself; AUTO down, a map centred on FN31PR, "F5" typed into the
# call-sign entry puts "W" + France's azimuth + CR on the serial port. Then Kartovia dies and is
# started again, refuses to quit while Rotovia is linked, and both programs end in order: parking
# at Rotovia's exit, both settings files written.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${KV_BIN_DIR:?}" "${KV_SOURCE_DIR:?}" "${KV_X11:?}"
source "$here/lib.sh"

LOCATOR=FN31PR
GENERATOR='rateur de cartes|Map Generator' # the generator window's title, in either language
PARKING=123
fatal() {
  kv_log "FAILED: $*"
  kv_log "rotator bytes: $(od -An -c "$WORK/rotator.bin" | tr -s ' ')"
  exit 1
}
pty_is() { [ "$(od -An -c "$WORK/rotator.bin")" = "$(printf '%s' "$1" | od -An -c)" ]; }
pty_count_cr() { tr -cd '\r' <"$WORK/rotator.bin" | wc -c; }
pty_has_cr() { [ "$(pty_count_cr)" -ge "$1" ]; }
lines_at_least() { [ "$(grep -c . "$1" 2>/dev/null)" -ge "$2" ]; }

kv_require_tools
[ -x "$KV_BIN_DIR/azimuth-listen" ] || { echo "FAIL: azimuth-listen not built"; exit 1; }
kv_setup_work
kv_start_xvfb || fatal "no X server"
kv_start_pty_to_file || fatal "no pty"

az_f=$(kv_expected_azimuth "$LOCATOR" F) || fatal "catalogue row F not found"
az_g=$(kv_expected_azimuth "$LOCATOR" G) || fatal "catalogue row G not found"
kv_log "expected azimuths from $LOCATOR: F=$az_f G=$az_g"

kv_write_rotovia_ini "AZIMUT_PARKING=$PARKING" "PARKING=GS232"

# ---- Rotovia starts, and starts Kartovia ---------------------------------------------------------
(cd "$WORK/prog" && exec ./Rotovia >"$WORK/rotovia.log" 2>&1) &
wait_for 30 "Rotovia's process" kv_has_pid Rotovia || fatal "Rotovia did not start"
rpid=$(kv_prog_pid Rotovia)
wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || fatal "no Rotovia window"
rwin=$(kv_window "$rpid" ROTOVIA)
wait_for 30 "Kartovia started by Rotovia" kv_has_pid Kartovia || fatal "Rotovia did not start Kartovia"
kpid=$(kv_prog_pid Kartovia)
check "Kartovia was started minimised" grep -qz 'KARTOVIA_START_MINIMIZED=1' "/proc/$kpid/environ"
wait_for 30 "Kartovia's generator window" kv_has_window "$kpid" "$GENERATOR" || fatal "no generator window"
# Without a window manager the window is mapped all the same; the hint is what one would follow.
check "Kartovia's generator asks to start iconic" \
  bash -c "xprop -id '$(kv_window "$kpid" "$GENERATOR")' WM_HINTS | grep -q 'Iconic State'"

# Follows what Kartovia publishes, as any other program may.
"$KV_BIN_DIR/azimuth-listen" --quiet >"$WORK/listen.txt" 2>"$WORK/listen.err" &
listen_pid=$!
kv_pids+=("$listen_pid")

# ---- AUTO down, a map, "F5" ----------------------------------------------------------------------
kv_focus "$rwin"
kv_click "$rwin" "$KV_AUTO_X" "$KV_AUTO_Y"

# Renders a map centred on the locator in the given Kartovia; its map window comes up, as $map,
# with the call-sign entry clicked.
render_map() {
  local pid=$1 gen
  map=
  gen=$(kv_window "$pid" "$GENERATOR")
  [ -n "$gen" ] || return 1
  kv_learn_menu_height "$gen"
  kv_focus "$gen"
  kv_click "$gen" "$KV_EDITQRA_X" "$KV_EDITQRA_Y"
  xdotool type --delay 30 "$LOCATOR"
  xdotool key Return
  wait_for 60 "the map window" kv_has_window "$pid" '^Kartovia$' || return 1
  map=$(kv_window "$pid" '^Kartovia$')
  kv_focus "$map"
  kv_click "$map" "$KV_EDITCALL_X" "$KV_EDITCALL_Y"
}

render_map "$kpid" || fatal "no map window after typing $LOCATOR and Enter"
# The lamp (panel (10,10) + lamp (322,7), 31x31) is steady until a command went out.
"$KV_X11" blinks "$rwin" 347 $((KV_MENU_H + 32)) 4 30 >"$WORK/lamp.txt" 2>&1 &
lamp_pid=$!
xdotool type --delay 80 F5
wait_for 20 "a command on the rotator's port" pty_has_cr 1 || fatal "nothing reached the rotator"
wait_for 20 "two publications (F, F5) seen by azimuth-listen" lines_at_least "$WORK/listen.txt" 2
check "azimuth-listen saw France's azimuth $az_f twice" \
  test "$(tr '\n' ' ' <"$WORK/listen.txt")" = "$az_f $az_f "
expected=$(printf 'W%03d\r' "$az_f")
# (A stray second command would also show in the transcript checked after the restart.)
check "the rotator received exactly W$(printf %03d "$az_f") CR" pty_is "$expected"
wait "$lamp_pid"
lamp_status=$?
check "Rotovia's lamp blinks after the command ($(cat "$WORK/lamp.txt"))" test "$lamp_status" -eq 0

# ---- Kartovia dies while linked: Rotovia starts it again -----------------------------------------
kill "$listen_pid" # its leaving would clear the one "client connected" flag
wait "$listen_pid" 2>/dev/null
kill -9 "$kpid"
t_kill=$(date +%s%N)
new_kartovia() { local p; p=$(kv_prog_pid Kartovia); [ -n "$p" ] && [ "$p" != "$kpid" ]; }
if wait_for 20 "a new Kartovia" new_kartovia; then
  kv_log "Kartovia restarted after $(( ($(date +%s%N) - t_kill) / 1000000 )) ms"
else
  fatal "Rotovia did not start Kartovia again"
fi
kpid=$(kv_prog_pid Kartovia)
wait_for 30 "the new generator window" kv_has_window "$kpid" "$GENERATOR" || fatal "no generator window"
render_map "$kpid" || fatal "no map window in the new Kartovia"
xdotool type --delay 80 G
expected=$expected$(printf 'W%03d\r' "$az_g")
wait_for 20 "the next command on the rotator's port" pty_has_cr 2 || fatal "the keystroke after the restart did not reach the rotator"
check "after the restart \"G\" sent W$(printf %03d "$az_g") CR" pty_is "$expected"

# ---- Kartovia refuses to quit while Rotovia is linked --------------------------------------------
"$KV_X11" close "$map"
# The box speaks Kartovia's language, the desktop's on a first start: "Warning" or "Avertissement".
warning_title='^(Warning|Avertissement)$'
if wait_for 20 "the warning box" kv_has_window "$kpid" "$warning_title"; then
  box=$(kv_window "$kpid" "$warning_title")
  check "Kartovia is still running" kill -0 "$kpid"
  title=$(xdotool getwindowname "$box")
  check "the box is titled \"Warning\" or \"Avertissement\" (got \"$title\")" \
    test "$title" = Warning -o "$title" = Avertissement
  kv_focus "$box"
  xdotool key Return
  check "the warning box went away" wait_for 20 "the box to close" kv_no_window "$kpid" "$warning_title"
  check "the map window stayed" kv_has_window "$kpid" '^Kartovia$'
else
  check "a warning box when closing Kartovia while linked" false
fi

# ---- Rotovia quits: parking; then Kartovia may quit ----------------------------------------------
"$KV_X11" close "$rwin"
wait_for 20 "Rotovia to end" kv_no_pid Rotovia || fatal "Rotovia did not end on a close request"
expected=${expected}$'S\r'$(printf 'W%03d\r' "$PARKING")
check "at exit Rotovia stopped and parked the rotator: S CR, W$(printf %03d "$PARKING") CR" \
  wait_for 20 "the parking command" pty_is "$expected"

"$KV_X11" close "$map"
# A question whether to save the map may come first: "No".
answer_and_wait() {
  local q
  q=$(kv_window "$kpid" '^Confirmation')
  if [ -n "$q" ]; then
    xdotool getwindowname "$q" >>"$WORK/answered" # (our output goes nowhere while waiting)
    kv_focus "$q"
    xdotool key Escape
  fi
  kv_no_pid Kartovia
}
check "Kartovia ends once Rotovia is gone" wait_for 30 "Kartovia to end" answer_and_wait
[ -s "$WORK/answered" ] && kv_log "answered \"$(sort -u "$WORK/answered" | tr '\n' ' ')\" with No (Escape)"

# ---- both settings files ------------------------------------------------------------------------
rini=$WORK/prog/Rotovia.ini
check "Rotovia.ini rewritten with every section" grep -q '^\[POURSAT\]' "$rini"
check "Rotovia.ini keeps GS-232, COM1, parking" bash -c \
  "grep -qx \$'ANT=GS232\r' '$rini' && grep -qx \$'COM1=$WORK/com1\r' '$rini' &&
   grep -qx \$'AZIMUT_PARKING=$PARKING\r' '$rini' && grep -qx \$'PARKING=GS232\r' '$rini'"
kini=$WORK/prog/kartovia.ini
check "kartovia.ini written beside Kartovia, with the map window's width" \
  bash -c "head -n1 '$kini' | grep -qx \$'\\[KARTOVIA\\]\r' && grep -qx \$'WWIDTH=860\r' '$kini'"
check "no settings file went to \$XDG_CONFIG_HOME" test -z "$(find "$WORK/config" -type f)"

if ((failures)); then
  kv_log "$failures check(s) failed; rotator bytes: $(od -An -c "$WORK/rotator.bin" | tr -s ' ')"
  exit 1
fi
kv_log "all checks passed"
