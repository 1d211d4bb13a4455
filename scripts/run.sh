#!/usr/bin/env bash
# Installs the packages, builds Tessor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${TESSOR_BUILD_DIR:-$root/build}/bin/tessor"
