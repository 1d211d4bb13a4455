#!/usr/bin/env bash
# Add Files of N small videos through the queue window, probe included, R rounds: the median
# wall time from the call to the summary, and the app's RSS before and after (target: the
# window answers throughout, since one file is probed per turn of the event loop; no figure
# to reach, a figure to watch).
# Usage: bench/addfiles/bench_addfiles.sh [files, 100] [rounds, 3] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
files=${1:-100}
rounds=${2:-3}
build=${3:-$root/build-bench}
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_addfiles tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_addfiles.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$work/in" "$work/out"
ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=320x240:rate=25:duration=2 \
    -f lavfi -i sine=frequency=440:duration=2 -c:v mpeg4 -c:a aac "$work/clip.mkv"
for ((i = 1; i <= files; i++)); do cp "$work/clip.mkv" "$work/in/episode-$i.mkv"; done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"$work/walls.txt"
for ((r = 1; r <= rounds; r++)); do
    rm -rf "$XDG_DATA_HOME"
    read -r wall added before after < <("$build/bin/bench_addfiles" "$work/in" "$work/out" 2>/dev/null)
    echo "$wall" >>"$work/walls.txt"
    echo "round $r: ${added} of $files added in ${wall} ms ($((wall / files)) ms a file)," \
        "RSS ${before} kB before, ${after} kB after"
done
echo "median ${files} files: $(median <"$work/walls.txt") ms"
