#!/usr/bin/env bash
# How long the automatic crop takes on a long source: `tessor encode SOURCE --crop auto
# --print-command` (probe, ten cropdetect samples, print) against the same line without the
# crop (probe, print), on a generated 60-minute clip with black bars (640x272 of picture padded
# to 640x360, MPEG-4 Part 2, a keyframe every 10 s): alternating pairs (which one goes first
# alternates too), the median wall time of each and their difference, the detection's own
# cost. Target: the difference under 10 s on two cores, whatever the source's length (the
# samples are seeked to, never decoded up to).
# Usage: bench/picture/bench_cropdetect.sh [pairs, 4] [build dir] [clip minutes, 60] [WxH, 640x272]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-4}
build=${2:-$root/build-bench}
minutes=${3:-60}
picture=${4:-640x272}
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_cropdetect.XXXXXX)
trap 'rm -rf "$work"' EXIT
clip=$work/film.mkv
width=${picture%x*}
height=${picture#*x}
padded=$((width * 9 / 16 / 2 * 2))
((padded > height)) || padded=$((height + 88))
echo "making a ${minutes}-minute ${width}x${padded} clip with bars..."
ffmpeg -nostdin -y -loglevel error -f lavfi \
    -i testsrc2=size="$picture":rate=25:duration=$((minutes * 60)) \
    -vf "pad=$width:$padded:0:$(((padded - height) / 2 / 2 * 2)):black" -c:v mpeg4 -q:v 6 -g 250 \
    "$clip"

tessor=("$build/bin/tessor" encode "$clip" --audio none -o "$work/out.mkv" --print-command)
echo "with the crop: $("${tessor[@]}" --crop auto | grep -o -- '--vf [^ ]*')"

now() { date +%s%N; }
run_auto() { "${tessor[@]}" --crop auto >/dev/null; }
run_none() { "${tessor[@]}" --crop none >/dev/null; }
auto_times=()
none_times=()
for ((pair = 0; pair < pairs; pair++)); do
    for which in $( ((pair % 2 == 0)) && echo "auto none" || echo "none auto"); do
        start=$(now)
        "run_$which"
        elapsed=$(($(now) - start))
        if [ "$which" = auto ]; then auto_times+=("$elapsed"); else none_times+=("$elapsed"); fi
    done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
a=$(median "${auto_times[@]}")
n=$(median "${none_times[@]}")
awk -v a="$a" -v n="$n" -v p="$pairs" 'BEGIN {
    printf "pairs: %d\nmedian with --crop auto: %.2f s\nmedian without: %.2f s\n", p, a / 1e9, n / 1e9
    printf "the automatic crop: %.2f s\n", (a - n) / 1e9 }'
echo "load: $(uptime)"
