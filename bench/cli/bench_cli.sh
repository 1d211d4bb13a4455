#!/usr/bin/env bash
# tessor encode against Debian's x264 run by hand with the same options, on a generated 720p
# clip without audio, 60 s unless told otherwise (bench/job/bench_job.sh's "fixed" mode runs
# it on 10 s, where a job's fixed cost shows most): alternating pairs (which one goes first
# alternates too): each pair, the median wall time of each, their ratio with the spread of the
# pairs' own ratios, and the difference. Target: tessor encode / x264 at most 1.01, at most
# 100 ms of fixed cost per job.
# The options are the ones tessor encode itself prints (--print-command), less what the
# bundled x264 takes for itself and never hands to x264 (the audio codec, the tune "default"),
# so both encode exactly the same way.
# Usage: bench/cli/bench_cli.sh [pairs, 5] [preset, veryfast] [build dir] [clip seconds, 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-5}
preset=${2:-veryfast}
build=${3:-$root/build-bench}
seconds=${4:-60}
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor tessor_tools >/dev/null
x264=$(command -v x264) || { echo "Debian's x264 is not installed" >&2; exit 1; }

work=$(mktemp -d --tmpdir bench_cli.XXXXXX)
trap 'rm -rf "$work"' EXIT
clip=$work/clip.mp4
ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25:duration="$seconds" \
    -c:v mpeg4 -q:v 3 "$clip"

tessor=("$build/bin/tessor" encode "$clip" --preset "$preset" --audio none --overwrite)
# The vector tessor runs, as one shell line: its encoder and options, then -o DEST SOURCE.
line=$("${tessor[@]}" -o "$work/tessor.mkv" --print-command)
eval "vector=($line)"
options=()
for ((i = 1; i < ${#vector[@]} - 3; i++)); do
    if [ "${vector[i]}" = --acodec ] ||
        { [ "${vector[i]}" = --tune ] && [ "${vector[i + 1]}" = default ]; }; then
        ((i++)) || true
        continue
    fi
    options+=("${vector[i]}")
done
echo "options: ${options[*]}"

now() { date +%s%N; }
run_tessor() { "${tessor[@]}" -o "$work/tessor.mkv" --quiet; }
run_x264() { "$x264" "${options[@]}" -o "$work/x264.mkv" "$clip" 2>/dev/null; }
tessor_times=()
x264_times=()
for ((pair = 0; pair < pairs; pair++)); do
    for which in $( ((pair % 2 == 0)) && echo "tessor x264" || echo "x264 tessor"); do
        start=$(now)
        "run_$which"
        elapsed=$(($(now) - start))
        if [ "$which" = tessor ]; then tessor_times+=("$elapsed"); else x264_times+=("$elapsed"); fi
    done
    awk -v n=$((pair + 1)) -v t="${tessor_times[pair]}" -v x="${x264_times[pair]}" 'BEGIN {
        printf "pair %d: tessor encode %.3f s, x264 %.3f s, ratio %.3f\n", n, t / 1e9, x / 1e9, t / x
    }'
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
t=$(median "${tessor_times[@]}")
x=$(median "${x264_times[@]}")
# The spread of the pairs' own ratios says how far the medians can be trusted.
spread=$(for ((pair = 0; pair < pairs; pair++)); do
    echo "${tessor_times[pair]} ${x264_times[pair]}"
done | awk '{ r = $1 / $2; if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
    END { printf "%.3f-%.3f", lo, hi }')
awk -v t="$t" -v x="$x" -v n="$pairs" -v p="$preset" -v s="$seconds" -v spread="$spread" 'BEGIN {
    printf "%s s 720p, preset %s, %d alternating pairs\n", s, p, n
    printf "tessor encode median %.3f s, x264 median %.3f s, ratio %.3f (pairs %s; target <= 1.01)\n",
        t / 1e9, x / 1e9, t / x, spread
    printf "fixed cost per job (difference of the medians) %.0f ms (target at most 100 ms)\n",
        (t - x) / 1e6
}'
