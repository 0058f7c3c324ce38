# Clicks that a real window must not lose: the click that brings the focus back to the window, and the tap on a duel's
# HUNT while the opponent's catch is being announced.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"

drive "$work/account" "$main"
start_game "$work/account"
to_main

# A desktop gives the focus to a window on the press that lands on it, so the focus and the press arrive together.
settings=$(where settingsButton "$main")
unfocus
# shellcheck disable=SC2046
xdotool windowfocus "$window" mousemove --window "$window" $(at $settings) mousedown 1 sleep 0.1 mouseup 1
soon 10 shows changeLanguageButton "$main"$'\ntap settingsButton' || report "the click that brought the focus back was lost"

# The opponent hunts once the time to pick is over, and mostly makes a catch, which the duel's window announces for 5 s
# above the player's HUNT as the opponent's score rises. The scores differ from the driver's, so the rise is told by
# what the window itself showed before. The opponent's hunt takes 16 to 26 s and its rest 7 to 12, and three in four
# end in a catch: two minutes hold only three of them for certain, which all miss one run in 64, so the test
# watches to the duel's end, which holds four.
duel="$main"$'\ntap duelButton\ntap pickCard1\nwait DuelWindow'
to_main
tap duelButton "$main"
# The animals on offer differ from the driver's, the window's title does not.
eventually_healthy shows Ribbon/label "$main"$'\ntap duelButton'
# shellcheck disable=SC2046
click $(where pickCard1 "$main"$'\ntap duelButton')
eventually_healthy shows huntButton "$duel"
look opponentPanel/total "$duel"
score=$(cat "$seen.at")
# All but a few pixels as they were: the digits are a small part of the place.
as_before() {
    local share
    # shellcheck disable=SC2086
    share=$("$bin/vantel-watch" --like "$window" "$1" $score) || true
    awk -v s="$share" 'BEGIN { exit !(s >= 0.97) }'
}
sleep 2
shot "$work/score.png"
soon 180 not as_before "$work/score.png" || report "the opponent made no catch in the whole duel"
tap huntButton "$duel"
soon 10 not shows huntButton "$duel" || report "the tap on HUNT beside the opponent's catch was lost"
stop_game
