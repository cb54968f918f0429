#!/usr/bin/env bash
# Builds everything (see setup.sh) and runs every test headless.
# OSTREL_SANITIZE=1: the build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build/qt6-asan); the first finding, a leak
# included, fails the test that made it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
build="$root/build/qt${OSTREL_QT_MAJOR:-6}"
if [ "${OSTREL_SANITIZE:-0}" = 1 ]; then
    build="$build-asan"
    . "$root/scripts/sanitizers/options.sh"
fi
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
