#!/usr/bin/env bash
# TaskWrapper reading a child that writes as fast as it can (default 500 MB): throughput,
# the longest time the main loop was held, resident memory, and the time a stop takes
# while the child is still writing.
# Usage: bench/taskwrapper/bench_taskwrapper.sh [megabytes] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
megabytes=${1:-500}
build=${2:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_taskwrapper >/dev/null
"$build/bin/bench_taskwrapper" "$megabytes"
