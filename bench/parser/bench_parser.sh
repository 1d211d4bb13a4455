#!/usr/bin/env bash
# How long parseOutput holds the main thread on 64 KiB chunks (real progress lines, a real
# closing block, and texts built to make the progress pattern backtrack), then the longest
# main-loop stall while the real bundled x264 runs a two-pass job through the form.
# Usage: bench/parser/bench_parser.sh [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSOR_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target bench_parser tessor_tools >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/bench_parser"
