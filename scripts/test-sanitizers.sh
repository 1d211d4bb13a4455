#!/usr/bin/env bash
# Builds the core, its tests and the task wrapper's test once more with AddressSanitizer and
# UndefinedBehaviorSanitizer, in ./build-sanitize (or $TESSOR_SANITIZE_DIR), and runs them.
# The task wrapper keeps itself alive while a callback drops its last owner, and an encode
# job hands wrappers, audio steps and files across its own signals: the sanitizers watch
# those lifetimes. Arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSOR_SANITIZE_DIR:-$root/build-sanitize}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSOR_BUILD_TESTS=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "$@"
cmake --build "$build" -j"$(nproc)" --target tessor_core_tests tst_taskwrapper
cd "$build"
# Leaks are not looked for: Qt keeps some of its own until the process ends. Any other
# report ends the test that caused it.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest -L core --output-on-failure
QT_QPA_PLATFORM=offscreen ctest -R '^tst_taskwrapper$' --output-on-failure
