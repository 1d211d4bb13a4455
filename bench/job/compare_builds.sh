#!/usr/bin/env bash
# The bench_job figures of two Release builds with -DTESSOR_BUILD_BENCH=ON (say, before and
# after a change), run in alternating pairs in the same period, so that a loaded machine
# weighs on both alike: per pair one job and its hand-typed twin from each build, the build
# that goes first alternating. Prints each run and, per build, the median ratio (or median
# seconds to the first frame) with the load average at the end.
# Usage: bench/job/compare_builds.sh BEFORE_BUILD AFTER_BUILD [pairs, 4]
#                                    [twopass|crf|firstframe, twopass] [preset, "Very Fast"]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
before=$1
after=$2
pairs=${3:-4}
mode=${4:-twopass}
preset=${5:-Very Fast}
clip=$(bash "$root/bench/job/make_clip.sh" "$mode")
trap 'rm -f "$clip"' EXIT
declare -A figures
for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then order=(before after); else order=(after before); fi
    for which in "${order[@]}"; do
        build=${!which}
        line=$("$build/bin/bench_job" "$clip" 1 "$preset" 2000 "$mode" | tail -n 1)
        echo "pair $((i + 1)) $which: $line"
        if [ "$mode" = firstframe ]; then
            value=$(sed -E 's/.*after ([0-9.]+) s.*/\1/' <<<"$line")
        else
            value=$(sed -E 's/.*ratio ([0-9.]+).*/\1/' <<<"$line")
        fi
        figures[$which]+="$value "
    done
done
for which in before after; do
    # shellcheck disable=SC2086
    echo "$which: median $(printf '%s\n' ${figures[$which]} | sort -g |
        awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}') of ${figures[$which]}"
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
