#!/usr/bin/env bash
# A job with AAC audio through the form against the same work typed by hand, on a generated
# 60 s 720p clip with stereo AAC audio: alternating runs, medians, the wall-time ratio.
# "twopass": a two-pass job at 2000 kbit/s against x264 pass 1, pass 2 and an ffmpeg AAC mux;
# "crf": a CRF job into .mp4 against x264 at that CRF and the same mux. Target: a ratio of at
# most 1.03 for both. "firstframe": seconds from Encode to x264's first frame for a tiny
# video with a 30-minute soundtrack (the AAC conversion must not hold the encoder back).
# "crfload": "crf" while CPU-bound processes, one per core, keep every core busy (started here
# in this session at the same priority, stopped at the end). Target: at most 1.05.
# "fixed": a job's fixed cost, `tessor encode` of a 10 s clip without audio against bare x264
# with the same options (bench/cli/bench_cli.sh; the runs are pairs). Target: at most 1.01.
# The form's job chooses its source as a user does, through the form's probe.
# Usage: bench/job/bench_job.sh [runs, 3] [preset title, "Very Fast"] [build dir]
#                               [twopass|crf|crfload|firstframe|fixed, twopass]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-3}
preset=${2:-Very Fast}
build=${3:-$root/build-bench}
mode=${4:-twopass}
if [ "$mode" = fixed ]; then
    # bench_cli takes x264's own preset keyword.
    keyword=$(tr 'A-Z' 'a-z' <<<"$preset" | tr -d ' ')
    exec bash "$root/bench/cli/bench_cli.sh" "$runs" "$keyword" "$build" 10
fi
# A new build dir is made Release; an existing one keeps its own type and generator.
if [[ -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DTESSOR_BUILD_BENCH=ON >/dev/null
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target bench_job tessor_tools >/dev/null
clip=$(bash "$root/bench/job/make_clip.sh" "$mode")
load=()
stop_load() {
    if ((${#load[@]})); then
        kill "${load[@]}" 2>/dev/null || true
        wait "${load[@]}" 2>/dev/null || true
    fi
}
trap 'stop_load; rm -f "$clip"' EXIT
job_mode=$mode
if [ "$mode" = crfload ]; then
    job_mode=crf
    for ((core = 0; core < $(nproc); core++)); do
        bash -c 'while :; do :; done' &
        load+=("$!")
    done
    echo "load: ${#load[@]} busy processes (${load[*]})"
fi
"$build/bin/bench_job" "$clip" "$runs" "$preset" 2000 "$job_mode"
