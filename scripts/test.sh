#!/usr/bin/env bash
# Builds everything (see setup.sh) and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build/qt${OSTREL_QT_MAJOR:-6}"
ctest --output-on-failure -j"$(nproc)" "$@"
