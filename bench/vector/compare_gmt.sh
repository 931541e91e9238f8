#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kartovia's printable map against GMT's own azimuthal equidistant map, side by side in one run.
#
#   bench/vector/compare_gmt.sh [BUILD_DIR] [RUNS] [LOCATOR]
#
# Both draw the whole world around the same centre with GSHHG's low-resolution shorelines
# (gmt coast -Dl) and national borders: Kartovia with its compiled-in data, GMT with
#   gmt pscoast -JE<lon>/<lat>/180/<width> -Rg -Dl (land, water, coastlines, lakes, borders)
# and GMT's conversion to PNG (psconvert -Tg at 300 dpi, 4096 or 8192 pixels wide) or to PDF
# (psconvert -Tf); the PDFs' sizes are compared too. The runs alternate Kartovia / GMT; the table gives the median wall time and the
# CPU time (user + system), and the largest resident memory (max RSS of any process of the job)
# of each. The CPU time is the steadier figure on a busy machine.
set -euo pipefail

build=${1:-build}
runs=${2:-5}
locator=${3:-JN18DU}
kartovia="$(cd "$build" && pwd)/bin/kartovia"
[ -x "$kartovia" ] || kartovia="$(cd "$build" && pwd)/bin/Kartovia" # trees before the rename
[ -x "$kartovia" ] || { echo "no $kartovia: build the Kartovia target first" >&2; exit 1; }
command -v gmt >/dev/null || { echo "GMT is not installed (scripts/deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

# Centre of the locator's subsquare, as Kartovia takes it.
read -r lat lon < <(python3 - "$locator" <<'PY'
import sys
t = sys.argv[1].upper()
lon = 20 * (ord(t[0]) - 65) + 2 * int(t[2]) + (ord(t[4]) - 65) / 12 + 1 / 24 - 180
lat = 10 * (ord(t[1]) - 65) + int(t[3]) + (ord(t[5]) - 65) / 24 + 1 / 48 - 90
print(f"{lat:.6f} {lon:.6f}")
PY
)
width_in=$(python3 -c 'print(f"{4096/300:.6f}")') # 4096 pixels at 300 dpi
width8_in=$(python3 -c 'print(f"{8192/300:.6f}")') # 8192 pixels at 300 dpi

# One timed command: appends "seconds max-rss-KB" to the named file.
timed() {
    local out=$1
    shift
    if ! /usr/bin/time -f "%e %U %S %M" -o "$work/t" "$@" >"$work/log" 2>&1; then
        echo "failed: $*" >&2
        cat "$work/log" >&2
        exit 1
    fi
    cat "$work/t" >>"$out"
}

gmt_ps() {
    gmt pscoast -JE"$lon"/"$lat"/180/"$width_in"i -Rg -Dl -A0/0/4 -Gtan -Slightblue \
        -W1/0.25p,navy -W2/0.25p,navy -N1/0.25p,gray40 --PS_MEDIA=1100x1100 -X0.25i -Y0.25i \
        >"$work/gmt.ps"
}
gmt_ps8() {
    gmt pscoast -JE"$lon"/"$lat"/180/"$width8_in"i -Rg -Dl -A0/0/4 -Gtan -Slightblue \
        -W1/0.25p,navy -W2/0.25p,navy -N1/0.25p,gray40 --PS_MEDIA=2100x2100 -X0.25i -Y0.25i \
        >"$work/gmt8.ps"
}

# A job of several steps: the sum of the times, the largest RSS.
job() {
    local out=$1
    shift
    : >"$work/steps"
    for step in "$@"; do
        timed "$work/steps" bash -c "$step"
    done
    awk '{t += $1; c += $2 + $3; if ($4 > m) m = $4} END {printf "%.3f %.3f %d\n", t, c, m}' \
        "$work/steps" >>"$out"
}

export -f gmt_ps gmt_ps8
export lat lon width_in width8_in work
for ((i = 0; i < runs; i++)); do
    job k_png "$kartovia --render $locator $work/k.png --size 4096"
    job g_png "gmt_ps" "gmt psconvert $work/gmt.ps -Tg -E300 -A -F$work/g"
    job k_pdf "$kartovia --render $locator $work/k.pdf"
    job g_pdf "gmt_ps" "gmt psconvert $work/gmt.ps -Tf -A -F$work/g"
    job k_png8 "$kartovia --render $locator $work/k8.png --size 8192"
    job g_png8 "gmt_ps8" "gmt psconvert $work/gmt8.ps -Tg -E300 -A -F$work/g8"
done

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
row() {
    local label=$1 file=$2
    local t c m
    t=$(cut -d' ' -f1 "$file" | median)
    c=$(cut -d' ' -f2 "$file" | median)
    m=$(cut -d' ' -f3 "$file" | sort -n | tail -1)
    printf '| %-28s | %8.3f s | %8.3f s | %7.1f MB |\n' "$label" "$t" "$c" "$(awk -v m="$m" 'BEGIN {print m / 1024}')"
    echo "$t" >"$file.median"
    echo "$c" >"$file.cpu"
}

echo "Centre $locator ($lat, $lon), $runs runs each, alternating; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Map                          | wall, median | CPU, median | max RSS  |"
echo "|------------------------------|-------------:|------------:|---------:|"
row "Kartovia PNG 4096 x 4096" k_png
row "GMT pscoast + psconvert PNG" g_png
row "Kartovia PDF (A4)" k_pdf
row "GMT pscoast + psconvert PDF" g_pdf
row "Kartovia PNG 8192 x 8192" k_png8
row "GMT pscoast + psconvert PNG 8192" g_png8
echo
ratio() { awk -v a="$(cat "$1")" -v b="$(cat "$2")" 'BEGIN {print a / b}'; }
png_ratio=$(ratio g_png.median k_png.median)
pdf_ratio=$(ratio g_pdf.median k_pdf.median)
png_cpu=$(ratio g_png.cpu k_png.cpu)
pdf_cpu=$(ratio g_pdf.cpu k_pdf.cpu)
png8_ratio=$(ratio g_png8.median k_png8.median)
png8_cpu=$(ratio g_png8.cpu k_png8.cpu)
printf 'GMT / Kartovia, wall: PNG %.1fx, PDF %.1fx, PNG 8192 %.1fx; CPU: PNG %.1fx, PDF %.1fx, PNG 8192 %.1fx\n' \
    "$png_ratio" "$pdf_ratio" "$png8_ratio" "$png_cpu" "$pdf_cpu" "$png8_cpu"
printf 'PDF sizes: Kartovia %d bytes, GMT %d bytes (%.2fx)\n' "$(stat -c %s k.pdf)" \
    "$(stat -c %s g.pdf)" "$(awk -v a="$(stat -c %s k.pdf)" -v b="$(stat -c %s g.pdf)" 'BEGIN {print a / b}')"
identify -format 'Sizes: Kartovia PNG %wx%h, ' k.png 2>/dev/null || true
identify -format 'GMT PNG %wx%h\n' g.png 2>/dev/null || true
png_size() { stat -c %s "$1"; }
printf 'PNG sizes: 4096 px Kartovia %d bytes, GMT %d bytes (%.2fx); 8192 px Kartovia %d, GMT %d (%.2fx)\n' \
    "$(png_size k.png)" "$(png_size g.png)" \
    "$(awk -v a="$(png_size k.png)" -v b="$(png_size g.png)" 'BEGIN {print a / b}')" \
    "$(png_size k8.png)" "$(png_size g8.png)" \
    "$(awk -v a="$(png_size k8.png)" -v b="$(png_size g8.png)" 'BEGIN {print a / b}')"
