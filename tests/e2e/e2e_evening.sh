#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The operator's evening with real processes under Xvfb: Rotovia (GS-232 on socat's pty, AUTO
# down) starts Kartovia, which listens for WSJT-X (only the instance "WSJT-X") and reads a local
# DX cluster. The operator types the station's locator; then
#  - another WSJT-X instance's Status (id EVIL2) moves nothing, the operator's own turns the
#    rotator to the azimuth worked out here;
#  - the cluster's first spot after a slow login prompt is read (the cluster sees the call);
#  - kartovia.ini holds the station and the line it did not know within seconds, while running;
#  - a second Kartovia with a locator hands it over and ends, a second Rotovia ends too;
#  - quitting Rotovia leaves the Kartovia the operator used running.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${KV_BIN_DIR:?}" "${KV_SOURCE_DIR:?}" "${KV_X11:?}"
source "$here/lib.sh"

LOCATOR=FN31PR
GENERATOR='rateur de cartes|Map Generator'
fatal() {
  kv_log "FAILED: $*"
  kv_log "rotator bytes: $(od -An -c "$WORK/rotator.bin" | tr -s ' ')"
  exit 1
}
pty_is() { [ "$(od -An -c "$WORK/rotator.bin")" = "$(printf '%s' "$1" | od -An -c)" ]; }
pty_has_cr() { [ "$(tr -cd '\r' <"$WORK/rotator.bin" | wc -c)" -ge "$1" ]; }
ini_has() { grep -qa -- "$1" "$WORK/prog/kartovia.ini"; }

kv_require_tools
PY=/usr/bin/python3
[ -x "$PY" ] || { echo "SKIP: python3 not installed"; exit 77; }
kv_setup_work
kv_start_xvfb || fatal "no X server"
kv_start_pty_to_file || fatal "no pty"

free_port() { "$PY" -c 'import socket,sys; s=socket.socket(socket.AF_INET, getattr(socket, sys.argv[1])); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' "$1"; }
port=$(free_port SOCK_DGRAM)
cport=$(free_port SOCK_STREAM)

# The cluster: "login:" then its blank in a later write, the call read, then one spot line.
"$PY" - "$cport" "$WORK/cluster.log" <<'PY' &
import socket, sys, time
port, log = int(sys.argv[1]), sys.argv[2]
srv = socket.socket(); srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
srv.bind(("127.0.0.1", port)); srv.listen(1)
c, _ = srv.accept()
c.sendall(b"Welcome\r\nlogin:")
call = c.recv(100)
time.sleep(0.2); c.sendall(b" ")
time.sleep(0.2); c.sendall(b"DX de W3LPL:     14025.0  W1AW         CW 599      1349Z\r\n")
open(log, "wb").write(call)
time.sleep(300)
PY
kv_pids+=($!)

printf '%s\r\n' "[KARTOVIA]" "LANGUAGE=ENGLISH" "FUTURE_KEY=kept" "[SPOTS]" "WSJTX_UDP=$port" \
  "WSJTX_ID=WSJT-X" "CLUSTER_HOST=127.0.0.1" "CLUSTER_PORT=$cport" "CLUSTER_CALL=F5XYZ" \
  >"$WORK/prog/kartovia.ini"
kv_write_rotovia_ini

expected_az=$(kv_azimuth_to_jn18 "$LOCATOR")

send_status() { # <id> <dx call> <dx grid>
  "$PY" - "$port" "$1" "$2" "$3" <<'PY'
import socket, struct, sys
port, wid, call, grid = int(sys.argv[1]), sys.argv[2].encode(), sys.argv[3].encode(), sys.argv[4].encode()
u32 = lambda v: struct.pack(">I", v)
s = lambda b: u32(len(b)) + b
d = (u32(0xadbccbda) + u32(3) + u32(1) + s(wid) + struct.pack(">Q", 14074000) + s(b"FT8")
     + s(call) + s(b"-10") + s(b"FT8") + b"\x01\x00\x00" + u32(1500) + u32(1500)
     + s(b"W1AW") + s(b"FN31") + s(grid))
socket.socket(socket.AF_INET, socket.SOCK_DGRAM).sendto(d, ("127.0.0.1", port))
PY
}

kv_start_pair_with_map

# Another instance of WSJT-X first: nothing moves.
for try in 1 2 3; do send_status EVIL2 VK6ABC OF78; sleep 0.5; done
sleep 1
check "another WSJT-X instance (EVIL2) moved nothing" test ! -s "$WORK/rotator.bin"
expected=$(printf 'W%03d\r' "$expected_az")
for try in 1 2 3; do
  send_status WSJT-X F5XYZ JN18
  wait_for 5 "a command on the rotator's port" pty_has_cr 1 && break
done
check "the operator's WSJT-X turned the rotator to W$(printf %03d "$expected_az")" pty_is "$expected"

check "the cluster got the call at its slow prompt" grep -q F5XYZ "$WORK/cluster.log"

# The station and the unknown line on disk while Kartovia runs.
check "kartovia.ini holds the station within seconds" wait_for 10 "STATION=" ini_has "STATION=41."
check "kartovia.ini keeps the line it does not know" ini_has "FUTURE_KEY=kept"
check "kartovia.ini keeps WSJTX_ID" ini_has "WSJTX_ID=WSJT-X"

# One of each: a second Kartovia hands its locator over and ends; so does a second Rotovia.
(cd "$WORK/prog" && timeout 15 ./Kartovia JN18DU >"$WORK/kartovia2.log" 2>&1)
check "a second Kartovia ended at once with status 0" test $? -eq 0
check "one Kartovia runs" test "$(kv_prog_pids Kartovia | wc -l)" -eq 1
check "the running Kartovia took JN18DU" wait_for 10 "STATION=48.85" ini_has "STATION=48.854167"
(cd "$WORK/prog" && timeout 15 ./Rotovia >"$WORK/rotovia2.log" 2>&1)
check "a second Rotovia ended at once with status 0" test $? -eq 0
check "one Rotovia runs" test "$(kv_prog_pids Rotovia | wc -l)" -eq 1

# Rotovia ends; the Kartovia the operator used stays.
kill "$rpid"
wait_for 20 "Rotovia's end" kv_no_pid Rotovia || fatal "Rotovia did not end"
sleep 3
check "the Kartovia the operator used outlives Rotovia" kv_has_pid Kartovia
exit $((failures > 0))
