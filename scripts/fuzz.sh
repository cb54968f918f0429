#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each of them for
# a fixed time: ./scripts/fuzz.sh [seconds per target] [target...]
# (default 45 seconds, every target; OSTREL_FUZZ_SECONDS sets the default).
# The inputs found so far are kept in build/fuzz/corpus/<target>, so a
# later run goes on from there. A broken property or a sanitizer finding
# stops the target; its input is saved in build/fuzz/findings/<target>
# and the script fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-${OSTREL_FUZZ_SECONDS:-45}}
[ $# -gt 0 ] && shift

OSTREL_FUZZ=1 "$root/scripts/setup.sh"
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DOSTREL_QT_MAJOR=6 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DOSTREL_FUZZ=ON \
      -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrel_fuzz

. "$root/scripts/sanitizers/options.sh"
export QT_QPA_PLATFORM=offscreen

# Without names: every target. A finding waits nowhere: its input goes into
# fuzz/seeds/<target> with the fix, and is run again at every start.
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$build"/fuzz/fuzz_*; do
        [ -f "$program" ] && [ -x "$program" ] || continue
        targets+=("$(basename "$program")")
    done
fi

status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    seeds=()
    [ -d "$root/fuzz/seeds/$target" ] && seeds+=("$root/fuzz/seeds/$target")
    echo "== $target: $seconds s =="
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
            -max_len=2048 -len_control=0 -dict="$root/fuzz/fuzz.dict" -print_final_stats=1 \
            -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" 2>"$build/$target.log"; then
        tail -n 60 "$build/$target.log"
        echo "$target FAILED; the input is in $findings (run it again: $build/fuzz/$target <file>)"
        status=1
    else
        grep -E "^stat::(number_of_executed_units|new_units_added|peak_rss_mb)" "$build/$target.log" | tr '\n' ' '
        echo
    fi
done
exit $status
