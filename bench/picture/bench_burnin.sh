#!/usr/bin/env bash
# What burning in a subtitle track of a long source costs a preview sample: a 2-second sample
# at 50 minutes of a generated 60-minute source (1280x720, MPEG-4, one SRT track of a line
# every 10 s) encoded by the bundled x264 at the form's CRF 20 and medium preset, in three
# forms: the track given to ffmpeg's subtitles filter (which reads the whole source for its
# lines: what every sample and every pass ran before the track was copied out), the track
# copied out of the source with ffmpeg and that copy burned in (the first look at a source),
# and the copy alone burned in (every later look and pass). Alternating rounds (the order
# turns), the median wall time of each. Target: the copy's sample about as fast as one
# without subtitles, whatever the source's length; the copy itself a second or two.
# Usage: bench/picture/bench_burnin.sh [rounds, 4] [build dir] [source, made when not given]
# Run it on a quiet pair of cores: taskset -c 12,13 bench/picture/bench_burnin.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${1:-4}
build=${2:-$root/build-bench}
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_burnin.XXXXXX)
trap 'rm -rf "$work"' EXIT
source=${3:-}
if [ -z "$source" ]; then
    source=$work/film.mkv
    echo "making a 60-minute 1280x720 source with a subtitle track..."
    for ((i = 0; i < 360; i++)); do
        printf '%d\n%02d:%02d:%02d,000 --> %02d:%02d:%02d,500\nLine %d of the film\n\n' \
            $((i + 1)) $((i * 10 / 3600)) $((i * 10 / 60 % 60)) $((i * 10 % 60)) \
            $((i * 10 / 3600)) $((i * 10 / 60 % 60)) $((i * 10 % 60 + 4)) $((i + 1))
    done >"$work/lines.srt"
    ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=3600 \
        -i "$work/lines.srt" -map 0 -map 1 -c:v mpeg4 -q:v 5 -g 250 -c:s srt "$source"
fi
echo "source: $(du -h "$source" | cut -f1)"
x264=$build/libexec/tessor/x264
ffmpeg=$build/libexec/tessor/ffmpeg
copy=$work/copy.srt

sample() {
    "$x264" --crf 20 --preset medium --sample 3000,2 --burn-subtitles "$1" --acodec none \
        -o "$work/sample.mkv" "$source" >/dev/null 2>&1
}
run_track() { sample 1; }
run_copy_first() {
    "$ffmpeg" -loglevel error -i "file:$source" -map 0:s:0 -c:s copy -f srt -y "$copy" &&
        sample "$copy"
}
run_copy_again() { sample "$copy"; }
run_copy_first

now() { date +%s%N; }
declare -A times
kinds=(track copy_first copy_again)
for ((round = 0; round < rounds; round++)); do
    for ((k = 0; k < 3; k++)); do
        which=${kinds[$(((k + round) % 3))]}
        start=$(now)
        "run_$which"
        times[$which]+="$(($(now) - start)) "
    done
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
echo "rounds: $rounds"
for which in "${kinds[@]}"; do
    # shellcheck disable=SC2086
    awk -v m="$(median ${times[$which]})" -v w="$which" \
        'BEGIN { printf "median, %s: %.2f s\n", w, m / 1e9 }'
done
echo "load: $(uptime)"
