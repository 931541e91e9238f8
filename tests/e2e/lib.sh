# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end test and the measurements (sourced, not run): a private X server, a
# pseudo-terminal standing in for the rotator, copies of both programs in a scratch directory, and
# the few window moves an operator makes. No window manager: windows sit where the programs put
# them, keyboard focus is set explicitly, close requests go out as WM_DELETE_WINDOW messages.
#
# Needs: KV_BIN_DIR (the built programs), KV_X11 (kv-x11). Sets WORK, DISPLAY, XDG_RUNTIME_DIR.

# Geometry the programs are built with: client-area offsets, below each window's menu bar.
KV_AUTO_X=214           # Rotovia: panel (10,10) + AUTO (183,5), middle of its 42x36
KV_AUTO_Y=33
KV_EDITQRA_X=300        # Kartovia's generator: locatorEdit at (272,515), 89x21
KV_EDITQRA_Y=525
KV_EDITCALL_X=690       # Kartovia's map window: callEdit at (656,604), 73x23
KV_EDITCALL_Y=615

kv_pids=()

kv_log() { printf '[%6.1fs] %s\n' "$(kv_elapsed)" "$*"; }

# check <what> <command...>: logs whether the command succeeded and counts the failures.
failures=0
check() {
  local what=$1
  shift
  if "$@"; then kv_log "ok: $what"; else kv_log "FAILED: $what"; failures=$((failures + 1)); fi
}
kv_elapsed() { awk -v s="$KV_T0" -v n="$(date +%s.%N)" 'BEGIN{printf "%.1f", n-s}'; }
KV_T0=$(date +%s.%N)

# wait_for <seconds> <what> <command...>: polls the command until it succeeds.
wait_for() {
  local limit=$1 what=$2
  shift 2
  local end
  end=$(( $(date +%s%N) + limit * 1000000000 ))
  until "$@" >/dev/null 2>&1; do
    if (( $(date +%s%N) > end )); then
      kv_log "TIMEOUT after ${limit}s waiting for: $what"
      return 1
    fi
    sleep 0.05
  done
}

kv_require_tools() {
  local t missing=()
  for t in Xvfb xdotool socat awk; do
    command -v "$t" >/dev/null || missing+=("$t")
  done
  if ((${#missing[@]})); then
    echo "SKIP: not installed: ${missing[*]} (scripts/deps.sh test installs them)"
    exit 77
  fi
  [ -x "$KV_BIN_DIR/Kartovia" ] && [ -x "$KV_BIN_DIR/Rotovia" ] && [ -x "$KV_X11" ] \
    || { echo "FAIL: Kartovia, Rotovia or kv-x11 not built ($KV_BIN_DIR, $KV_X11)"; exit 1; }
}

# Scratch directory with the programs, a private runtime and config directory, and cleanup.
kv_setup_work() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/kv-e2e.XXXXXX")
  mkdir -p "$WORK/prog" "$WORK/run" "$WORK/config"
  chmod 700 "$WORK/run"
  # Copies, not links: each program takes its directory from its real path, and that is where
  # its settings file and Kartovia's program file are looked for.
  cp "$KV_BIN_DIR/Kartovia" "$KV_BIN_DIR/Rotovia" "$WORK/prog/"
  cp "$KV_BIN_DIR"/Kartovia_*.html "$KV_BIN_DIR"/Rotovia_*.html "$WORK/prog/" 2>/dev/null || true
  export XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config QT_QPA_PLATFORM=xcb
  unset KV_SETTINGS_DIR KARTOVIA_START_MINIMIZED SESSION_MANAGER
  trap kv_cleanup EXIT
}

kv_cleanup() {
  local p
  for p in $(kv_prog_pids Rotovia) $(kv_prog_pids Kartovia) "${kv_pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  sleep 0.2
  for p in $(kv_prog_pids Rotovia) $(kv_prog_pids Kartovia) "${kv_pids[@]}"; do
    kill -9 "$p" 2>/dev/null
  done
  if [ -n "${KV_KEEP_WORK:-}" ]; then
    echo "work directory kept: $WORK"
  else
    rm -rf "$WORK"
  fi
}

# Our own X server on a free display; the screen's size may be given (default 1600x1200x24).
kv_start_xvfb() {
  local fdfile=$WORK/displayfd screen=${1:-1600x1200x24}
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -br 3>"$fdfile" 2>"$WORK/xvfb.log" &
  kv_pids+=($!)
  wait_for 30 "Xvfb to report its display" grep -q '[0-9]' "$fdfile" || return 1
  export DISPLAY=:$(tr -dc '0-9' <"$fdfile")
  wait_for 30 "the X server to answer" xdotool getmouselocation || return 1
}

# The rotator's serial port: socat's pty at $WORK/com1; every byte that reaches it is appended to
# $WORK/rotator.bin. ignoreeof: Rotovia closes and reopens the port (stop, then park).
kv_start_pty_to_file() {
  : >"$WORK/rotator.bin"
  socat -u "PTY,link=$WORK/com1,raw,echo=0,ignoreeof" "OPEN:$WORK/rotator.bin,wronly,append" \
    2>"$WORK/socat.log" &
  kv_pids+=($!)
  wait_for 20 "socat's pty" test -e "$WORK/com1"
}

# A pty pair: Rotovia's end at $WORK/com1, the far end at $WORK/far (read by the caller).
kv_start_pty_pair() {
  socat "PTY,link=$WORK/com1,raw,echo=0" "PTY,link=$WORK/far,raw,echo=0" 2>"$WORK/socat.log" &
  kv_pids+=($!)
  wait_for 20 "socat's pty pair" test -e "$WORK/com1" -a -e "$WORK/far"
}

# Rotovia.ini in CR LF lines: GS-232 on COM1 = our pty, the window out of Kartovia's way.
# Extra lines (KEY=value) are appended.
kv_write_rotovia_ini() {
  {
    printf '%s\r\n' "[ROTOVIA]" "LANGUAGE=ENGLISH" "ANT=GS232" "[GS-232]" "PORT_GS232=1" \
      "BAUD_GS232=9600" "STOP_GS232=N" "WLEFT=1000" "WTOP=1000" "WWIDTH=400" "WHEIGHT=127" \
      "COM1=$WORK/com1" "$@"
  } >"$WORK/prog/Rotovia.ini"
}

# Pids of the copies in $WORK/prog (by their program file, so nobody else's processes).
kv_prog_pids() {
  local exe=$WORK/prog/$1 d
  for d in /proc/[0-9]*; do
    # Same file (a zombie has no exe link, so it never counts); no process started per entry.
    [ "$d/exe" -ef "$exe" ] && echo "${d#/proc/}"
  done
  return 0
}
kv_prog_pid() { kv_prog_pids "$1" | head -n1; }
kv_has_pid() { [ -n "$(kv_prog_pid "$1")" ]; }
kv_no_pid() { [ -z "$(kv_prog_pid "$1")" ]; }

# kv_window <pid> <name regex>: the first visible window of the process with that name.
kv_window() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1; }
kv_has_window() { [ -n "$(kv_window "$1" "$2")" ]; }
kv_no_window() { [ -z "$(kv_window "$1" "$2")" ]; }

# Height of the menu bar above the client area, in Kartovia's windows: its generator is made
# 541 pixels high below it. Rotovia's menu bar is taken as high; AUTO is 36 pixels high.
KV_MENU_H=18
kv_learn_menu_height() { # <generator window>
  local h
  h=$(xwininfo -id "$1" | awk '/^ *Height:/ {print $2}')
  ((h > 541 && h < 600)) && KV_MENU_H=$((h - 541))
}

# kv_click <window> <client x> <client y>: a left click in the window's client area.
kv_click() {
  xdotool mousemove --window "$1" "$2" $(($3 + KV_MENU_H)) click 1
}

# kv_focus <window>: gives the window the keyboard focus, as a window manager would on a click.
kv_focus() {
  timeout 20 xdotool windowfocus --sync "$1"
}

# The catalogue row's azimuth from a QRA locator's centre, in whole degrees (halves to even),
# on the sphere as the map does.
kv_expected_azimuth() {
  local locator=$1 prefix=$2 row
  row=$(grep -P "^${prefix}\t" "$KV_SOURCE_DIR/map/resources/catalogue.txt" | head -n1 | tr -d '\r')
  [ -n "$row" ] || return 1
  awk -v loc="$locator" -v row="$row" '
    function ord(c) { return index("ABCDEFGHIJKLMNOPQRSTUVWXYZ", toupper(c)) - 1 }
    function coord(t,   v, h) { h = substr(t, length(t)); v = substr(t, 1, length(t) - 1);
      gsub(",", ".", v); v += 0; return (h == "S" || h == "W") ? -v : v }
    BEGIN {
      pi = atan2(0, -1); r = pi / 180
      lon1 = -180 + ord(substr(loc,1,1)) * 20 + substr(loc,3,1) * 2 + ord(substr(loc,5,1)) * 5 / 60 + 2.5 / 60
      lat1 = -90 + ord(substr(loc,2,1)) * 10 + substr(loc,4,1) + ord(substr(loc,6,1)) * 2.5 / 60 + 1.25 / 60
      split(row, f, "\t"); lat2 = coord(f[3]); lon2 = coord(f[4])
      y = sin((lon2 - lon1) * r) * cos(lat2 * r)
      x = cos(lat1 * r) * sin(lat2 * r) - sin(lat1 * r) * cos(lat2 * r) * cos((lon2 - lon1) * r)
      a = atan2(y, x) / r; if (a < 0) a += 360
      n = int(a); d = a - n
      if (d > 0.5 || (d == 0.5 && n % 2 == 1)) n++
      print n
    }'
}

# Starts Rotovia from $WORK/prog, waits for the Kartovia it starts, presses AUTO and has the map
# made at $LOCATOR in the generator (whose title matches $GENERATOR). Sets rpid, rwin, kpid, gen.
kv_start_pair_with_map() {
  (cd "$WORK/prog" && exec ./Rotovia >"$WORK/rotovia.log" 2>&1) &
  wait_for 30 "Rotovia's process" kv_has_pid Rotovia || fatal "Rotovia did not start"
  rpid=$(kv_prog_pid Rotovia)
  wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || fatal "no Rotovia window"
  rwin=$(kv_window "$rpid" ROTOVIA)
  wait_for 30 "Kartovia started by Rotovia" kv_has_pid Kartovia || fatal "Rotovia did not start Kartovia"
  kpid=$(kv_prog_pid Kartovia)
  wait_for 30 "Kartovia's generator window" kv_has_window "$kpid" "$GENERATOR" || fatal "no generator window"

  kv_focus "$rwin"
  kv_click "$rwin" "$KV_AUTO_X" "$KV_AUTO_Y"
  gen=$(kv_window "$kpid" "$GENERATOR")
  kv_learn_menu_height "$gen"
  kv_focus "$gen"
  kv_click "$gen" "$KV_EDITQRA_X" "$KV_EDITQRA_Y"
  xdotool type --delay 30 "$LOCATOR"
  xdotool key Return
  wait_for 60 "the map window" kv_has_window "$kpid" '^Kartovia$' || fatal "no map window"
}

# The azimuth from the centre of the 6-character locator $1 to JN18's centre (48.5 N, 3 E), in
# whole degrees, halves to even: worked out here, apart from the programs' own geometry.
kv_azimuth_to_jn18() {
  awk -v loc="$1" '
    function ord(c) { return index("ABCDEFGHIJKLMNOPQRSTUVWXYZ", toupper(c)) - 1 }
    BEGIN {
      pi = atan2(0, -1); r = pi / 180
      lon1 = -180 + ord(substr(loc,1,1)) * 20 + substr(loc,3,1) * 2 + ord(substr(loc,5,1)) * 5 / 60 + 2.5 / 60
      lat1 = -90 + ord(substr(loc,2,1)) * 10 + substr(loc,4,1) + ord(substr(loc,6,1)) * 2.5 / 60 + 1.25 / 60
      lat2 = 48.5; lon2 = 3.0
      y = sin((lon2 - lon1) * r) * cos(lat2 * r)
      x = cos(lat1 * r) * sin(lat2 * r) - sin(lat1 * r) * cos(lat2 * r) * cos((lon2 - lon1) * r)
      a = atan2(y, x) / r; if (a < 0) a += 360
      n = int(a); d = a - n
      if (d > 0.5 || (d == 0.5 && n % 2 == 1)) n++
      print n % 360
    }'
}
