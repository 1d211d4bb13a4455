#!/usr/bin/env bash
# A queue of N short jobs run by the app against the same bundled command lines run one after
# another from a shell loop, alternating, R rounds: median wall times and their ratio (target
# <= 1.03), and the app's RSS after the first and the last job (target: within 5 MB).
# Usage: bench/queue/bench_queue.sh [jobs, 20] [rounds, 5] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-20}
rounds=${2:-5}
build=${3:-$root/build-bench}
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_queue tessor_tools >/dev/null

work=$(mktemp -d --tmpdir bench_queue.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
clip=$work/clip.mkv
ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=320x240:rate=25:duration=2 \
    -c:v mpeg4 "$clip"
mkdir -p "$work/out"
"$build/bin/bench_queue" script "$jobs" "$clip" "$work/out" >"$work/loop.sh"
rm -rf "$XDG_DATA_HOME"

now_ms() { date +%s%3N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"$work/queue.txt"
: >"$work/loop.txt"
for ((r = 1; r <= rounds; r++)); do
    rm -rf "$XDG_DATA_HOME" "$work/out"/*
    read -r wall rss1 rssn done < <("$build/bin/bench_queue" queue "$jobs" "$clip" "$work/out" 2>/dev/null)
    echo "$wall" >>"$work/queue.txt"
    echo "round $r: queue ${wall} ms (${done} done), RSS after job 1 ${rss1} kB, after job $jobs ${rssn} kB"
    rm -rf "$work/out"/*
    start=$(now_ms)
    bash "$work/loop.sh"
    loop=$(($(now_ms) - start))
    echo "$loop" >>"$work/loop.txt"
    echo "round $r: shell loop ${loop} ms"
done
q=$(median <"$work/queue.txt")
l=$(median <"$work/loop.txt")
echo "median queue ${q} ms, median shell loop ${l} ms, ratio $(awk -v q="$q" -v l="$l" 'BEGIN {printf "%.3f", q / l}')"
