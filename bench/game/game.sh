#!/usr/bin/env bash
# usage: game.sh BIN-FOLDER
# Plays game.drive at 1280 x 720 and prints what it measured as a table.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$1/vantel-drive" --size 1280x720 "$here/game.drive" >"$log"

# field NAME: that member of a line of stats.
field() { sed -nE "s/.*\"$1\": ([0-9.]+).*/\1/p"; }
# measured LABEL [N]: the stats line that follows the Nth "print LABEL".
measured() { awk -v label="$1" -v want="${2:-1}" '$0 == label { seen++; next } seen == want && /^\{/ { print; exit }' "$log"; }

printf '| %-38s | %10s | %10s | %10s | %11s |\n' measurement "median ms" "99% ms" "picture ms" "draw calls"
printf '|%s|%s|%s|%s|%s|\n' ---------------------------------------- ------------ ------------ ------------ -------------
for place in main hunt; do
    line=$(measured "frame $place")
    printf '| %-38s | %10s | %10s | %10s | %11s |\n' "a frame, $place" "$(field frameMsMedian <<<"$line")" \
        "$(field frameMs99 <<<"$line")" "$(field pictureMs <<<"$line")" "$(field drawCalls <<<"$line")"
done
echo
printf '| %-38s | %12s | %12s | %11s |\n' "opening a window (its longest frame)" "first ms" "again ms" "draw calls"
printf '|%s|%s|%s|%s|\n' ---------------------------------------- -------------- -------------- -------------
for window in $(sed -nE 's/^print open //p' "$here/game.drive"); do
    first=$(measured "open $window" 1)
    again=$(measured "open $window" 2)
    printf '| %-38s | %12s | %12s | %11s |\n' "$window" "$(field frameMsMax <<<"$first")" \
        "$(field frameMsMax <<<"$again")" "$(field drawCalls <<<"$again")"
done
echo
printf '| %-38s | %12s | %12s | %11s |\n' "memory, local server and drawing" "now MB" "peak MB" "objects"
printf '|%s|%s|%s|%s|\n' ---------------------------------------- -------------- -------------- -------------
for hunts in 20 200; do
    line=$(measured "hunts $hunts")
    printf '| %-38s | %12s | %12s | %11s |\n' "after $hunts hunts" "$(field memoryMb <<<"$line")" \
        "$(field peakMemoryMb <<<"$line")" "$(field objects <<<"$line")"
done
