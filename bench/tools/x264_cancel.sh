#!/usr/bin/env bash
# How long the bundled x264 takes to be gone after the app's cancel (SIGTERM to its process
# group), while x264 encodes and while ffmpeg remuxes. Run by hand:
#   bench/tools/x264_cancel.sh [BUILD_DIR] [RUNS]
# "Gone" is the moment no process of the group is left, so nothing can hold the output pipe.
set -euo pipefail

build=${1:-build}
runs=${2:-5}
bundle=$(cd "$build/libexec/tessor" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffmpeg -nostdin -v error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=10 \
    -f lavfi -i sine=duration=10 -c:v mpeg4 -q:v 3 -c:a aac "$work/clip.mp4"
ffmpeg -nostdin -v error -f lavfi -i sine=sample_rate=8000:duration=1200 -c:a pcm_u8 "$work/long.wav"

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # marker, then the arguments
    local marker=$1
    shift
    local log="$work/log" pid start end
    : >"$log"
    setsid "$bundle/x264" "$@" >"$log" 2>&1 &
    pid=$!
    until grep -q -- "$marker" "$log"; do sleep 0.02; done
    start=$(now)
    kill -TERM -- "-$pid"
    while kill -0 -- "-$pid" 2>/dev/null; do sleep 0.005; done
    end=$(now)
    wait "$pid" || true
    if ls -A "$work" | grep -q '^\.tessor-'; then echo "temporary file left behind" >&2; exit 1; fi
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

for phase in encode remux; do
    times=()
    for ((i = 0; i < runs; i++)); do
        if [[ $phase == encode ]]; then
            times+=("$(measure ' frames, ' --crf 23 --acodec copy -o "$work/out.mp4" "$work/clip.mp4")")
        else
            times+=("$(measure 'remux' --crf 30 --preset ultrafast --acodec mp3 \
                --audiofile "$work/long.wav" -o "$work/out.mkv" "$work/clip.mp4")")
        fi
    done
    printf 'cancel during %s: median %s s (runs: %s)\n' "$phase" \
        "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}"
done
