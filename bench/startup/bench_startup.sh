#!/usr/bin/env bash
# Start-up to the shown form, 10 runs under Xvfb; prints each run and the median in ms.
# Usage: bench/startup/bench_startup.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_startup >/dev/null
Xvfb :71 -screen 0 1400x1000x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=:71
"$build/bin/bench_startup" >/dev/null # warm the disk cache once
runs=()
for i in $(seq 10); do
    start=$(date +%s%N)
    shown=$("$build/bin/bench_startup" 2>/dev/null)
    runs+=($(( (shown - start) / 1000000 )))
done
printf 'runs (ms): %s\n' "${runs[*]}"
printf '%s\n' "${runs[@]}" | sort -n | awk '{a[NR]=$1} END {printf "median (ms): %s\n", (a[5]+a[6])/2}'
