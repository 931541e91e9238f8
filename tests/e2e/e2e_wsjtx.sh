#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# WSJT-X to the antenna, with real processes: Kartovia listens for WSJT-X on a loopback UDP port
# (its "[SPOTS]" settings), Rotovia (GS-232 on socat's pty) follows it with AUTO down. A map is
# centred on FN31PR; then a WSJT-X Status message, built here from WSJT-X's published format
# with DX call F5XYZ and DX grid JN18, makes the rotator's port receive "W" + the azimuth from
# FN31PR to JN18's centre + CR. A repeated Status sends nothing more; a datagram with a wrong
# magic number moves nothing.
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

kv_require_tools
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }
kv_setup_work
kv_start_xvfb || fatal "no X server"
kv_start_pty_to_file || fatal "no pty"

port=$(python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf '%s\r\n' "[KARTOVIA]" "LANGUAGE=ENGLISH" "[SPOTS]" "WSJTX_UDP=$port" >"$WORK/prog/kartovia.ini"
kv_write_rotovia_ini

# The expected azimuth from the locator's centre to JN18's centre (48.5 N, 3 E), whole degrees,
# halves to even, worked out here.
expected_az=$(kv_azimuth_to_jn18 "$LOCATOR")
kv_log "WSJT-X on UDP port $port; expected azimuth $LOCATOR -> JN18: $expected_az"

# A WSJT-X message: magic, schema 3, type, then the fields (utf8 = quint32 length + bytes).
send_status() { # <magic hex>
  python3 - "$port" "$1" <<'PY'
import socket, struct, sys
port, magic = int(sys.argv[1]), int(sys.argv[2], 16)
u32 = lambda v: struct.pack(">I", v)
s = lambda b: u32(len(b)) + b
d = (u32(magic) + u32(3) + u32(1) + s(b"WSJT-X") + struct.pack(">Q", 14074000) + s(b"FT8")
     + s(b"F5XYZ") + s(b"-10") + s(b"FT8") + b"\x01\x00\x00" + u32(1500) + u32(1500)
     + s(b"W1AW") + s(b"FN31") + s(b"JN18"))
socket.socket(socket.AF_INET, socket.SOCK_DGRAM).sendto(d, ("127.0.0.1", port))
PY
}

kv_start_pair_with_map

# Kartovia listens once the map window is up; a refused datagram first.
send_status 0xadbccbdb
sleep 1
[ ! -s "$WORK/rotator.bin" ] || fatal "a datagram with a wrong magic number moved the rotator"
expected=$(printf 'W%03d\r' "$expected_az")
for try in 1 2 3; do
  send_status 0xadbccbda
  pty_has_cr 1 && break
  wait_for 5 "a command on the rotator's port" pty_has_cr 1 && break
done
pty_has_cr 1 || fatal "WSJT-X's Status did not reach the rotator"
pty_is "$expected" || fatal "the rotator did not receive exactly W$(printf %03d "$expected_az") CR"
kv_log "ok: WSJT-X's DX F5XYZ at JN18 sent W$(printf %03d "$expected_az") CR"
send_status 0xadbccbda
sleep 1
pty_is "$expected" || fatal "a repeated Status sent another command"
kv_log "ok: a repeated Status sent nothing more"
exit 0
