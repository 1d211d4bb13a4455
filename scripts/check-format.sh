#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ source differs from what clang-format makes
# of it with the root .clang-format. Fix with: clang-format -i FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z | xargs -0 clang-format --dry-run -Werror
