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
# end in a catch: a duel holds four or five of them, and about one duel in 700 has none, which ends in its summary. The
# player then duels once more.
picking="$main"$'\ntap duelButton'
duel="$picking"$'\ntap pickCard1\nwait DuelWindow'
summary="$duel"$'\nserver duel end\nwait DuelSummaryWindow'
# Every picture of the driver's is taken before the duel, whose time to pick would otherwise run out under them, and
# so that the score is seen before the opponent's first hunt can end.
look Ribbon/label "$picking"
pick=$(where pickCard1 "$picking")
look huntButton "$duel"
look opponentPanel/total "$duel"
score=$(cat "$seen.at")
leave=$(where continueButton "$summary")
# All but a few pixels as they were: the digits are a small part of the place.
as_before() {
    local share
    # shellcheck disable=SC2086
    share=$("$bin/vantel-watch" --like "$window" "$1" $score) || true
    awk -v s="$share" 'BEGIN { exit !(s >= 0.97) }'
}
caught=
for _ in 1 2; do
    to_main
    tap duelButton "$main"
    # The animals on offer differ from the driver's, the window's title does not.
    eventually_healthy shows Ribbon/label "$picking"
    # shellcheck disable=SC2046
    click $pick
    eventually_healthy shows huntButton "$duel"
    sleep 2
    shot "$work/score.png"
    soon 180 not as_before "$work/score.png" || report "the duel's score stood still to its end"
    if soon 5 shows huntButton "$duel"; then
        caught=1
        break
    fi
    # shellcheck disable=SC2086
    click $leave
done
[ -n "$caught" ] || report "the opponent made no catch in two duels"
tap huntButton "$duel"
soon 30 not shows huntButton "$duel" || report "the tap on HUNT beside the opponent's catch was lost"
stop_game
