#!/usr/bin/env bash
# A two-pass AAC job through the form against the same work typed by hand, on a generated
# 60 s 720p clip with stereo AAC audio: alternating runs, medians, the wall-time ratio.
# Usage: bench/job/bench_job.sh [runs, 3] [preset title, "Very Fast"] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-3}
preset=${2:-Very Fast}
build=${3:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_job tessor_tools >/dev/null
clip=$(mktemp --tmpdir bench_job.XXXXXX.mp4)
trap 'rm -f "$clip"' EXIT
ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=25:duration=60 \
    -f lavfi -i sine=frequency=440:sample_rate=48000:duration=60 \
    -c:v mpeg4 -q:v 3 -c:a aac -ac 2 "$clip"
"$build/bin/bench_job" "$clip" "$runs" "$preset"
