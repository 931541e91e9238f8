# SPDX-License-Identifier: GPL-3.0-or-later
# What the start-up benchmarks share (sourced after tests/e2e/lib.sh): the settings that open the
# live map, one timed start, and the medians of what the starts printed.

# The settings file that opens the live map around JN18DU (Paris) from the saved map.bmp beside
# it. The centre text is the one the program writes for 48 deg 51' N, 2 deg 17' E (degree sign
# in Windows-1252); the window opens right of the generator window (804 pixels wide at 0,0), at
# its default size.
kv_live_map_settings() { # <file>
  printf '%s\r\n' "[KARTOVIA]" "LANGUAGE=ENGLISH" "UNIT=KM" "IMAGE=map.bmp" \
    "CENTRE_IMAGE=48$(printf '\260')51' N / 2$(printf '\260')17' E" "WTOP=0" "WLEFT=820" \
    "WHEIGHT=683" "WWIDTH=860" "WHSB=0" >"$1"
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# Starts ./Kartovia in <dir> under kv-x11, waits <seconds>, prints kv-x11's line with the
# resident memory and the load then, and ends the program.
kv_timed_start() { # <dir> <seconds> [kv-x11 options...]
  local dir=$1 wait=$2 line pid
  shift 2
  line=$(cd "$dir" && "$KV_X11" startup 60 "$@" ./Kartovia) || {
    echo "no painted window ($dir): $line" >&2
    return 1
  }
  pid=$(field pid <<<"$line")
  sleep "$wait"
  echo "$line rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status") load=$(cut -d' ' -f1 /proc/loadavg)"
  kill "$pid"
  wait_for 30 "Kartovia to end" gone "$pid" || kill -9 "$pid"
}

# The medians of the starts' lines on standard input, after <label>.
kv_startup_summary() { # <label>
  local lines
  lines=$(cat)
  printf '%s first paint median %s ms (worst %s), mapped %s ms, first window %s ms, CPU %s ms, RSS %s MiB, settled %s ms\n' \
    "$1" "$(field painted_ms <<<"$lines" | median)" \
    "$(field painted_ms <<<"$lines" | sort -n | tail -n1)" \
    "$(field mapped_ms <<<"$lines" | median)" "$(field first_window_ms <<<"$lines" | median)" \
    "$(field cpu_ms <<<"$lines" | median)" \
    "$(field rss_kib <<<"$lines" | median | awk '{printf "%.1f", $1 / 1024}')" \
    "$(field settled_ms <<<"$lines" | median)"
}
