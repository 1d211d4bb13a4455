#!/usr/bin/env bash
# Installs the packages, builds Tessor with its tests and runs every test (offscreen widgets,
# real x264, ffmpeg and mediainfo on clips the tests make). Arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTESSOR_BUILD_TESTS=ON "$@"
cd "${TESSOR_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
