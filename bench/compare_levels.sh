#!/bin/sh
# Rides levels with two builds of the game in turn (A, B, A, B, ...), pinned with their X server to
# two cores, and prints each run's level benchmark lines and peak memory: the machine's load drifts
# over minutes, so only runs taken side by side compare.
#
#   bench/compare_levels.sh BEFORE_BINARY AFTER_BINARY [ROUNDS] [LEVEL...]
#
# Defaults: 3 rounds of levels 1, 7 and 15, 10 s each. CORES (default 0,1), SECONDS_MEASURED and
# BEFORE_ARGS / AFTER_ARGS (more options for each, such as "--render-scale 0.75") change that.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_BINARY AFTER_BINARY [ROUNDS] [LEVEL...]" >&2; exit 2; }
before=$1
after=$2
rounds=${3:-3}
[ $# -ge 3 ] && shift 3 || shift $#
levels=${*:-1 7 15}
cores=${CORES:-0,1}
seconds=${SECONDS_MEASURED:-10}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() {  # binary label level extra-options
    # shellcheck disable=SC2086 # the extra options are words
    out=$(taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" \
        /usr/bin/time -f "peak %M KiB" "$1" --bench-level "$3" --seconds "$seconds" --data-dir "$data/$2" \
        --log-level error $4 2>&1)
    printf '%s level %s: %s\n' "$2" "$3" "$(echo "$out" | tr '\n' ' ' | sed 's/  */ /g')"
}

round=1
while [ "$round" -le "$rounds" ]; do
    for level in $levels; do
        run "$before" before "$level" "${BEFORE_ARGS:-}"
        run "$after" after "$level" "${AFTER_ARGS:-}"
    done
    round=$((round + 1))
done
