#!/usr/bin/env bash
# How long automatic deinterlacing takes to look at a long source: `tessor encode SOURCE
# --deinterlace auto --print-command` (probe, ten idet samples, print) against the same line
# with --deinterlace off (probe, print), on a generated 60-minute interlaced clip (720x576,
# fields of 50 pictures a second woven into 25 frames, MPEG-2, a keyframe every 10 s):
# alternating pairs (which one goes first alternates too), the median wall time of each and
# their difference, the detection's own cost. Target: the difference under 10 s on two cores,
# whatever the source's length (the samples are seeked to, never decoded up to).
# Usage: bench/picture/bench_interlacedetect.sh [pairs, 4] [build dir] [clip minutes, 60]
# Run it on a quiet pair of cores: taskset -c 12,13 bench/picture/bench_interlacedetect.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-4}
build=${2:-$root/build-bench}
minutes=${3:-60}
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_interlacedetect.XXXXXX)
trap 'rm -rf "$work"' EXIT
clip=$work/recording.mkv
echo "making a ${minutes}-minute 576i clip..."
ffmpeg -nostdin -y -loglevel error -f lavfi \
    -i testsrc2=size=720x576:rate=50:duration=$((minutes * 60)) \
    -vf tinterlace=interleave_top,setfield=tff -flags +ildct+ilme -c:v mpeg2video -q:v 6 -g 250 \
    -pix_fmt yuv420p "$clip"

tessor=("$build/bin/tessor" encode "$clip" --audio none -o "$work/out.mkv" --print-command)
echo "with automatic deinterlacing: $("${tessor[@]}" --deinterlace auto | grep -o -- '--deinterlace' | head -n1)"

now() { date +%s%N; }
run_auto() { "${tessor[@]}" --deinterlace auto >/dev/null; }
run_off() { "${tessor[@]}" --deinterlace off >/dev/null; }
auto_times=()
off_times=()
for ((pair = 0; pair < pairs; pair++)); do
    for which in $( ((pair % 2 == 0)) && echo "auto off" || echo "off auto"); do
        start=$(now)
        "run_$which"
        elapsed=$(($(now) - start))
        if [ "$which" = auto ]; then auto_times+=("$elapsed"); else off_times+=("$elapsed"); fi
    done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
a=$(median "${auto_times[@]}")
o=$(median "${off_times[@]}")
awk -v a="$a" -v o="$o" -v p="$pairs" 'BEGIN {
    printf "pairs: %d\nmedian with --deinterlace auto: %.2f s\nmedian with off: %.2f s\n", p, a / 1e9, o / 1e9
    printf "the automatic deinterlace look: %.2f s\n", (a - o) / 1e9 }'
echo "load: $(uptime)"
