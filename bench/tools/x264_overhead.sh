#!/usr/bin/env bash
# What the bundled x264 costs over Debian's x264 on a 10 s 720p clip, run by hand:
#   bench/tools/x264_overhead.sh [BUILD_DIR] [PAIRS]
# Pairs run one after the other, alternating which goes first; the figures are medians.
#   1. bundled x264 to .mkv, no audio    vs  Debian's x264 to .mkv, same arguments
#   2. bundled x264 to .mp4, audio copy  vs  Debian's x264 to .mkv, no audio
set -euo pipefail

build=${1:-build}
pairs=${2:-5}
bundle=$(cd "$build/libexec/tessor" && pwd)
debian=$(command -v x264)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffmpeg -nostdin -v error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=10 \
    -f lavfi -i sine=frequency=440:duration=10 -c:v mpeg4 -q:v 3 -c:a aac "$work/clip.mp4"

seconds() { # program args... ; prints the wall time of one run
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() { # label, then the two commands separated by --
    local label=$1
    shift
    local a=() b=() seen=0
    for arg in "$@"; do
        if [[ $arg == -- ]]; then seen=1; continue; fi
        if ((seen)); then b+=("$arg"); else a+=("$arg"); fi
    done
    local ta=() tb=()
    for ((i = 0; i < pairs; i++)); do
        if ((i % 2 == 0)); then
            ta+=("$(seconds "${a[@]}")"); tb+=("$(seconds "${b[@]}")")
        else
            tb+=("$(seconds "${b[@]}")"); ta+=("$(seconds "${a[@]}")")
        fi
    done
    local ma mb
    ma=$(printf '%s\n' "${ta[@]}" | median)
    mb=$(printf '%s\n' "${tb[@]}" | median)
    printf '%s\n  bundled: %s s (runs: %s)\n  debian:  %s s (runs: %s)\n  ratio:   %.4f\n' \
        "$label" "$ma" "${ta[*]}" "$mb" "${tb[*]}" "$(awk -v a="$ma" -v b="$mb" 'BEGIN { print a / b }')"
}

args=(--crf 23 --tune default)
compare "1. .mkv without audio vs Debian's x264 (${pairs} pairs)" \
    "$bundle/x264" "${args[@]}" --acodec none -o "$work/a.mkv" "$work/clip.mp4" -- \
    "$debian" --crf 23 -o "$work/b.mkv" "$work/clip.mp4"
compare "2. .mp4 with audio copy vs Debian's x264 to .mkv without audio (${pairs} pairs)" \
    "$bundle/x264" "${args[@]}" --acodec copy -o "$work/a.mp4" "$work/clip.mp4" -- \
    "$debian" --crf 23 -o "$work/b.mkv" "$work/clip.mp4"
