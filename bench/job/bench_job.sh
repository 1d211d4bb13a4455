#!/usr/bin/env bash
# A job with AAC audio through the form against the same work typed by hand, on a generated
# 60 s 720p clip with stereo AAC audio: alternating runs, medians, the wall-time ratio.
# "twopass": a two-pass job at 2000 kbit/s against x264 pass 1, pass 2 and an ffmpeg AAC mux;
# "crf": a CRF job into .mp4 against x264 at that CRF and the same mux. Target: a ratio of at
# most 1.03 for both. "firstframe": seconds from Encode to x264's first frame for a tiny
# video with a 30-minute soundtrack (the AAC conversion must not hold the encoder back).
# Usage: bench/job/bench_job.sh [runs, 3] [preset title, "Very Fast"] [build dir]
#                               [twopass|crf|firstframe, twopass]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-3}
preset=${2:-Very Fast}
build=${3:-$root/build-bench}
mode=${4:-twopass}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_job tessor_tools >/dev/null
clip=$(bash "$root/bench/job/make_clip.sh" "$mode")
trap 'rm -f "$clip"' EXIT
"$build/bin/bench_job" "$clip" "$runs" "$preset" 2000 "$mode"
