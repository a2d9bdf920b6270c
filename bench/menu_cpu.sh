#!/bin/sh
# The main menu's CPU, game and X server together, for two builds in turn (A, B, A, B, ...): each
# run opens the game on the menu (the user agreement accepted and the welcome bonus taken), pinned with its X server
# to two cores, stays SECONDS of wall time, and prints the CPU seconds it used over those seconds
# as cores. Launch and the splash are included, as in docs/render-performance.md.
#
#   bench/menu_cpu.sh BEFORE_BINARY AFTER_BINARY [ROUNDS]
#
# CORES (default 0,1), MENU_SECONDS (default 30) and EXTRA_ARGS (more options for both) change that.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_BINARY AFTER_BINARY [ROUNDS]" >&2; exit 2; }
rounds=${3:-3}
cores=${CORES:-0,1}
seconds=${MENU_SECONDS:-30}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() {  # binary label
    dir="$data/$2"
    mkdir -p "$dir"
    sqlite3 "$dir/prefs.db" "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
        INSERT OR REPLACE INTO preferences VALUES ('useragreement', 2, 'true'), ('welcomeBonus', 2, 'true');"
    # shellcheck disable=SC2086 # the extra options are words
    taskset -c "$cores" /usr/bin/time -o "$dir/time" -f "%e %U %S" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$1" --seconds "$seconds" --data-dir "$dir" --log-level error ${EXTRA_ARGS:-} >/dev/null 2>&1
    tail -1 "$dir/time" | awk -v label="$2" -v s="$seconds" '{ printf "%s: %.2f cores (%.1f s CPU in %.1f s)\n", label, ($2 + $3) / s, $2 + $3, $1 }'
}

round=1
while [ "$round" -le "$rounds" ]; do
    run "$1" before
    run "$2" after
    round=$((round + 1))
done
