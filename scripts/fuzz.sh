#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer
# on) and runs each for a bounded time, starting from its seed corpus in tests/fuzz/corpus; as
# many targets at a time as there are cores, each for the full time.
# Inputs found along the way go to <build>/corpus/<target>, crashes to <build>/crashes/.
# The build folder is build-fuzz, or KV_FUZZ_BUILD_DIR when set (scripts/test.sh passes its
# sanitizer build, configured with -DKV_FUZZ=ON already).
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(bmp kartovia_settings rotovia_settings mydx line_reader reply_reader cty_dat
    call_areas uls call_resolution call_entry rotctl_protocol n1mm_rotor world_vector spot_line wsjtx_message
    tle)
fi
build=${KV_FUZZ_BUILD_DIR:-build-fuzz}

if ! grep -qs '^KV_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON \
    >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/crashes"
rm -f "$build"/fuzz_*.status
# fuzz_one <target>: runs it and leaves its log in $build/fuzz_<target>.log.
fuzz_one() {
  local t=$1
  mkdir -p "$build/corpus/$t"
  # Qt keeps some allocations for the life of the process; they are not leaks of ours.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
      "$build/corpus/$t" "tests/fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1
}

# In batches of one target per core; each leaves its exit status beside its log.
batch=()
for t in "${targets[@]}" ""; do
  if [ -n "$t" ]; then
    echo "== fuzz_$t for ${seconds} s =="
    (if fuzz_one "$t"; then echo 0; else echo $?; fi >"$build/fuzz_$t.status") &
    batch+=("$t")
  fi
  if [ ${#batch[@]} -ge "$(nproc)" ] || { [ -z "$t" ] && [ ${#batch[@]} -gt 0 ]; }; then
    wait
    batch=()
  fi
done

status=0
summary=()
for t in "${targets[@]}"; do
  log="$build/fuzz_$t.log"
  if [ "$(cat "$build/fuzz_$t.status" 2>/dev/null)" = 0 ]; then
    result="ok"
  else
    result="FAILED (see $log)"
    status=1
    tail -n 40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$(printf '%-18s %12s runs in %s s  %s' "$t" "${runs:-?}" "$seconds" "$result")")
done
echo "== Fuzzing summary =="
printf '%s\n' "${summary[@]}"
exit $status
