#!/usr/bin/env bash
# What the decoding path costs against x264 reading the file itself: the bundled x264 on the
# same 720p source with no filter, once direct and once with --decode (ffmpeg decodes into a
# pipe that x264 reads: the path a deinterlace or a burn-in takes, without its filter), in
# alternating pairs (which one goes first alternates too). Prints the median wall and CPU time
# of each and the median of the pairs' ratios. Target: a wall ratio close to 1 on two cores
# (x264's own decoding moves to ffmpeg; the pipe's copy is what is left over).
# Usage: bench/picture/bench_decodepath.sh [pairs, 4] [build dir] [clip seconds, 60] [preset, veryfast]
# Run it on a quiet pair of cores: taskset -c 12,13 bench/picture/bench_decodepath.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pairs=${1:-4}
build=${2:-$root/build-bench}
seconds=${3:-60}
preset=${4:-veryfast}
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_decodepath.XXXXXX)
trap 'rm -rf "$work"' EXIT
clip=$work/source.mkv
echo "making a ${seconds}-second 1280x720 clip..."
ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25:duration="$seconds" \
    -c:v mpeg4 -q:v 4 -g 250 "$clip"
x264=$build/libexec/tessor/x264

# wall and CPU seconds of one run, from GNU time.
run() {
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$x264" --preset "$preset" --crf 23 "$@" \
        -o "$work/out.mkv" "$clip" >/dev/null 2>&1
    awk '{ printf "%s %.3f\n", $1, $2 + $3 }' "$work/time"
}
direct_wall=() direct_cpu=() decoded_wall=() decoded_cpu=() wall_ratio=() cpu_ratio=()
for ((pair = 0; pair < pairs; pair++)); do
    for which in $( ((pair % 2 == 0)) && echo "direct decoded" || echo "decoded direct"); do
        if [ "$which" = direct ]; then
            read -r w c < <(run)
            direct_wall+=("$w") direct_cpu+=("$c")
        else
            read -r w c < <(run --decode)
            decoded_wall+=("$w") decoded_cpu+=("$c")
        fi
    done
    wall_ratio+=("$(awk -v a="${decoded_wall[pair]}" -v b="${direct_wall[pair]}" 'BEGIN { print a / b }')")
    cpu_ratio+=("$(awk -v a="${decoded_cpu[pair]}" -v b="${direct_cpu[pair]}" 'BEGIN { print a / b }')")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
echo "pairs: $pairs, preset $preset, ${seconds} s of 1280x720"
echo "direct:  wall $(median "${direct_wall[@]}") s, CPU $(median "${direct_cpu[@]}") s"
echo "decoded: wall $(median "${decoded_wall[@]}") s, CPU $(median "${decoded_cpu[@]}") s"
echo "decoded/direct, median of the pairs: wall $(median "${wall_ratio[@]}"), CPU $(median "${cpu_ratio[@]}")"
echo "wall ratios: ${wall_ratio[*]}"
echo "load: $(uptime)"
