#!/usr/bin/env bash
# The bundled mediainfo (--Output=XML turned into OLDXML) against Debian's own, run by hand:
#   bench/tools/mediainfo_overhead.sh [BUILD_DIR] [PAIRS]
# Pairs alternate which goes first; the figures are medians of wall time.
set -euo pipefail

build=${1:-build}
pairs=${2:-30}
bundle=$(cd "$build/libexec/tessor" && pwd)
debian=$(command -v mediainfo)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffmpeg -nostdin -v error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=10 \
    -f lavfi -i sine=duration=10 -c:v mpeg4 -c:a aac "$work/clip.mp4"

seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ta=() tb=()
for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
        ta+=("$(seconds "$bundle/mediainfo" --Output=XML "$work/clip.mp4")")
        tb+=("$(seconds "$debian" --Output=OLDXML "$work/clip.mp4")")
    else
        tb+=("$(seconds "$debian" --Output=OLDXML "$work/clip.mp4")")
        ta+=("$(seconds "$bundle/mediainfo" --Output=XML "$work/clip.mp4")")
    fi
done
ma=$(printf '%s\n' "${ta[@]}" | median)
mb=$(printf '%s\n' "${tb[@]}" | median)
printf 'mediainfo, %d pairs\n  bundled: %s s\n  debian:  %s s\n  ratio:   %.4f\n' \
    "$pairs" "$ma" "$mb" "$(awk -v a="$ma" -v b="$mb" 'BEGIN { print a / b }')"
