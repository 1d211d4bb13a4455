#!/usr/bin/env bash
# The AAC pre-encode of a generated stereo 48 kHz source against one direct ffmpeg AAC encode:
# median times, their ratio and the largest temporary size held. The converters' own messages
# go to the log file named at the end.
# Usage: bench/audio/bench_audio.sh [seconds of audio, 60] [runs, 5] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
runs=${2:-5}
build=${3:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_audio tessor_tools >/dev/null
log=$(mktemp --tmpdir bench_audio.XXXXXX.log)
"$build/bin/bench_audio" "$seconds" "$runs" 2>"$log"
echo "converter messages: $log"
