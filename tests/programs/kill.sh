# The game is killed at random moments, KILLS times, while it starts, claims packs and changes a setting. It must keep
# its account, and whatever the player has been shown.
source "$(dirname "$0")/common.sh"

drive() {
    printf '%s\n' "$@" | "$bin/vantel-drive" --data-dir "$work/data" -
}

# latest KEY FILE: the last number or text that the server's states in that file have under the key.
latest() {
    grep -oE "\"$1\":\"?[^\",}]*" "$2" | tail -1 | sed -E 's/.*:"?//'
}

# kill_within MILLISECONDS COMMAND...
kill_within() {
    local delay=$((SRANDOM % $1 + 1)) status=0
    timeout --foreground -s KILL "$((delay / 1000)).$(printf %03d $((delay % 1000)))" "${@:2}" >"$work/shown" 2>"$work/log" || status=$?
    echo "after $delay ms: status $status"
    [[ $status =~ ^(0|124|137)$ ]] || fail "the game ended by itself: $(cat "$work/log")"
    # A line that was cut short says nothing.
    [ -z "$(tail -c 1 "$work/shown")" ] || sed -i '$d' "$work/shown"
}

printf '%s\n' home "repeat 2" "tap shellBoosterButton" "wait RewardPopup" home expect-synced "server state" "print" \
    "tap settingsButton" "print toggling" "tap soundsToggle" "print toggled" home end >"$work/play"

drive "server advanced" "server grant shells 1000000" home "tap settingsButton" "tap musicToggle" "tap changeLanguageButton" \
    "tap lang_de" home "server state" >"$work/before"
account=$(latest playerId "$work/before")
start=$(date +%s%3N)
"$bin/vantel-drive" --data-dir "$work/data" "$work/play" >"$work/before"
length=$(($(date +%s%3N) - start))
sounds=on

for ((round = 1; round <= ${KILLS:-4}; round++)); do
    if ((round % 4)); then
        kill_within $length "$bin/vantel-drive" --data-dir "$work/data" "$work/play"
    else
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy kill_within $length "$bin/vantel" --size 320x180 --data-dir "$work/data"
    fi
    cat "$work/shown" >>"$work/before"
    drive home expect-synced "server state" "print" "tap settingsButton" "expect Sprache: Deutsch" \
        "expect-visible musicToggle/offGraphics" "seconds 1" dump >"$work/after" || fail "round $round: a setting is lost"

    [ "$(latest playerId "$work/after")" = "$account" ] || fail "round $round: the account is lost"
    gained=$(($(latest softCurrency "$work/after") - $(latest softCurrency "$work/before")))
    spent=$(($(latest shells "$work/before") - $(latest shells "$work/after")))
    ((gained >= 0)) || fail "round $round: coins that were shown are lost"
    (((gained > 0) == (spent > 0))) || fail "round $round: $spent shells were spent, and $gained coins gained"

    expected=$sounds
    if (($(grep -c toggled "$work/shown") % 2)); then expected=$([ $sounds = on ] && echo off || echo on); fi
    sounds=$(grep -q soundsToggle/onGraphics "$work/after" && echo on || echo off)
    [ "$(tail -1 "$work/shown")" = toggling ] || [ $sounds = $expected ] || fail "round $round: the sound setting is lost"
    mv "$work/after" "$work/before"
done
