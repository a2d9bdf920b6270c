#!/bin/sh
# Peak resident memory of two builds of the game, in turn (A, B, A, B, ...), pinned with their X
# server to two cores at 1280x720, as /usr/bin/time reports the game's maximum resident set:
#   first   a first start (an empty data folder, 10 s: splash, then the user agreement page)
#   menu    the menu, agreement and welcome bonus taken (10 s from launch)
#   level N the level benchmark of level N (10 s ridden)
#   theme T a free-roam run in theme T (10 s)
# Every case but the first keeps its data folder from run to run, as a player's start does.
#
#   bench/compare_memory.sh BEFORE_BINARY AFTER_BINARY [ROUNDS] [CASE...]
#
# Cases are words: first, menu, 1, 7, 15 (levels), City1, Snow, ... (themes); default:
# "first menu 1 7 15 City1". CORES (default 0,1) and SECONDS_MEASURED (default 10) change that.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_BINARY AFTER_BINARY [ROUNDS] [CASE...]" >&2; exit 2; }
before=$1
after=$2
rounds=${3:-3}
[ $# -ge 3 ] && shift 3 || shift $#
cases=${*:-first menu 1 7 15 City1}
cores=${CORES:-0,1}
seconds=${SECONDS_MEASURED:-10}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A data folder whose player has taken the agreement and the welcome bonus: the menu opens.
seed_menu() {
    mkdir -p "$1"
    sqlite3 "$1/prefs.db" "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
        INSERT OR REPLACE INTO preferences VALUES ('useragreement', 2, 'true'), ('welcomeBonus', 2, 'true');"
}

run() {  # binary label case
    dir="$data/$2-$3"
    case $3 in
        first) rm -rf "$dir"; options="--seconds $seconds" ;;
        menu) [ -d "$dir" ] || seed_menu "$dir"; options="--seconds $seconds" ;;
        [0-9]*) options="--bench-level $3 --seconds $seconds" ;;
        *) options="--mode free-roam --theme $3 --autopilot --seconds $seconds" ;;
    esac
    # shellcheck disable=SC2086 # the options are words
    peak=$(taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" \
        /usr/bin/time -f "peak %M KiB" "$1" $options --data-dir "$dir" --log-level off 2>&1 | grep '^peak' || true)
    printf '%s %s: %s\n' "$2" "$3" "${peak:-no peak reported}"
}

round=1
while [ "$round" -le "$rounds" ]; do
    for c in $cases; do
        run "$before" before "$c"
        run "$after" after "$c"
    done
    round=$((round + 1))
done
