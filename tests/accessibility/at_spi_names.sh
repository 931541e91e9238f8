#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs as a screen reader meets them: real windows on a private X server, a private
# session bus with the accessibility bus on it, the AT-SPI tree read with pyatspi. Fails on any
# control the keyboard reaches that has no name, in English and in French. Then, with the X11
# key bindings in force (where a line edit claims Ctrl+E), Ctrl+E typed in the call-sign box
# opens the export window.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${KV_BIN_DIR:?}" "${KV_SOURCE_DIR:?}" "${KV_X11:?}"

if [ -z "${KV_AT_SPI_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: dbus-run-session or python3-pyatspi missing (scripts/deps.sh test)"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "SKIP: at-spi2-core missing (scripts/deps.sh test)"; exit 77; }
  export KV_AT_SPI_SESSION=1
  # The accessibility bus's socket goes under the runtime folder the session bus starts with: a
  # private one, so that two of these tests never share a bus.
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kv-at-spi.XXXXXX")
  export XDG_RUNTIME_DIR
  dbus-run-session -- bash "$0" "$@"
  status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit $status
fi

source "$KV_SOURCE_DIR/tests/e2e/lib.sh"
fatal() {
  kv_log "FAILED: $*"
  exit 1
}
kv_require_tools
kv_setup_work
kv_start_xvfb 1600x1000x24 || fatal "no X server"
# Qt speaks to the accessibility bus only when asked or when a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
tree() { /usr/bin/python3 "$here/read_tree.py" "$@"; }

# start_kartovia [locator]: a fresh Kartovia; its pid in kpid.
start_kartovia() {
  rm -f "$WORK/prog/kartovia.ini"
  (cd "$WORK/prog" && exec ./Kartovia "$@" >>"$WORK/kartovia.log" 2>&1) &
  wait_for 30 "Kartovia's process" kv_has_pid Kartovia || fatal "Kartovia did not start"
  kpid=$(kv_prog_pid Kartovia)
}
stop() { # stop <program>
  local p
  for p in $(kv_prog_pids "$1"); do kill -TERM "$p"; done
  wait_for 20 "$1's end" kv_no_pid "$1" || fatal "$1 did not end"
}

# ---- Kartovia: the generator, then the map window, each in both languages --------------------
for language in English Français; do
  start_kartovia
  check "generator ($language): every control named" \
    tree Kartovia 'Kartovia|KARTOVIA' --choose "$language"
  stop Kartovia
  start_kartovia JN18DU
  wait_for 60 "the map window" kv_has_window "$kpid" '^Kartovia$' || fatal "no map window"
  check "map window ($language): every control named" tree Kartovia '^Kartovia$' --choose "$language"
  if [ "$language" = English ]; then
    # Ctrl+E in the call-sign box opens the export window.
    win=$(kv_window "$kpid" '^Kartovia$')
    kv_learn_menu_height "$win"
    kv_focus "$win"
    kv_click "$win" "$KV_EDITCALL_X" "$KV_EDITCALL_Y"
    xdotool type --delay 30 DL
    xdotool key --clearmodifiers ctrl+e
    check "Ctrl+E from the call-sign box opens the export window" \
      wait_for 10 "the export window" kv_has_window "$kpid" 'Export map'
  fi
  stop Kartovia
done

# ---- Rotovia: its window, then with the setup window open, in both languages ------------------
for language in ENGLISH FRENCH; do
  kv_write_rotovia_ini "[SERVER]" "SERVER_PORT=0"
  sed -i "s/LANGUAGE=ENGLISH/LANGUAGE=$language/" "$WORK/prog/Rotovia.ini"
  (cd "$WORK/prog" && exec ./Rotovia >>"$WORK/rotovia.log" 2>&1) &
  wait_for 30 "Rotovia's process" kv_has_pid Rotovia || fatal "Rotovia did not start"
  rpid=$(kv_prog_pid Rotovia)
  wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA || fatal "no Rotovia window"
  check "Rotovia ($language): every control named" tree Rotovia '^ROTOVIA'
  check "Rotovia's setup window ($language): every control named" \
    tree Rotovia '^ROTOVIA' --choose Init --windows 2
  stop Rotovia
done

if ((failures)); then
  kv_log "$failures check(s) failed"
  exit 1
fi
kv_log "all checks passed"
