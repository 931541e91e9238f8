#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs on one screen at their first start, as scripts/run.sh starts them: on 1024 x 600,
# 1366 x 768 and 1600 x 1000 at scale 1 and 2, Rotovia's window covers neither Kartovia's
# call-sign box nor its readouts, and lies on the screen. Places are read from the accessibility
# bus (real windows on a private Xvfb, no window manager).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${KV_BIN_DIR:?}" "${KV_SOURCE_DIR:?}" "${KV_X11:?}"

if [ -z "${KV_AT_SPI_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIP: dbus-run-session or python3-pyatspi missing (scripts/deps.sh test)"; exit 77; }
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
kv_require_tools
kv_setup_work
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

apart() { # apart x1 y1 w1 h1 x2 y2 w2 h2: the rectangles share no pixel
  (($1 + $3 <= $5 || $5 + $7 <= $1 || $2 + $4 <= $6 || $6 + $8 <= $2))
}
inside() { # inside x y w h W H
  (($1 >= 0 && $2 >= 0 && $1 + $3 <= $5 && $2 + $4 <= $6))
}

for screen in 1024x600 1366x768 1600x1000; do
  for scale in 1 2; do
    w=${screen%x*}
    h=${screen#*x}
    kv_start_xvfb "${screen}x24" || { kv_log "FAILED: no X server for $screen"; exit 1; }
    xvfb=${kv_pids[-1]}
    rm -f "$WORK/prog/kartovia.ini" "$WORK/prog/Rotovia.ini"
    export QT_SCALE_FACTOR=$scale
    (cd "$WORK/prog" && exec ./Kartovia JN18DU >>"$WORK/kartovia.log" 2>&1) &
    wait_for 30 "Kartovia" kv_has_pid Kartovia
    kpid=$(kv_prog_pid Kartovia)
    wait_for 60 "Kartovia's map window" kv_has_window "$kpid" '^Kartovia$'
    (cd "$WORK/prog" && exec ./Rotovia >>"$WORK/rotovia.log" 2>&1) &
    wait_for 30 "Rotovia" kv_has_pid Rotovia
    rpid=$(kv_prog_pid Rotovia)
    wait_for 30 "Rotovia's window" kv_has_window "$rpid" ROTOVIA
    sleep 1
    places=$(/usr/bin/python3 "$here/places.py")
    kv_log "$screen at $scale: $(echo $places)"
    read -r _ rx ry rw rh <<<"$(grep '^rotovia ' <<<"$places")"
    if [ -z "${rh:-}" ] || grep -q missing <<<"$places"; then
      kv_log "FAILED: $screen at $scale: a window or control not found"
      failures=$((failures + 1))
    else
      # The bus speaks in the programs' own (scaled) pixels.
      check "$screen at $scale: Rotovia on the screen" \
        inside "$rx" "$ry" "$rw" "$rh" $((w / scale)) $((h / scale))
      for what in call short long; do
        read -r _ x y cw ch <<<"$(grep "^$what " <<<"$places")"
        check "$screen at $scale: Rotovia clear of Kartovia's $what" \
          apart "$rx" "$ry" "$rw" "$rh" "$x" "$y" "$cw" "$ch"
      done
    fi
    for p in $(kv_prog_pids Rotovia) $(kv_prog_pids Kartovia); do kill -TERM "$p"; done
    wait_for 20 "the programs' end" kv_no_pid Rotovia
    wait_for 20 "the programs' end" kv_no_pid Kartovia
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
  done
done
unset QT_SCALE_FACTOR

if ((failures)); then
  kv_log "$failures check(s) failed"
  exit 1
fi
kv_log "all checks passed"
