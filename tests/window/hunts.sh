# The hunts in a real window: five starts on one account, which the server gives the five kinds of hunt in turn, each
# played with the mouse, the right button and the space bar, slowly and quickly, then back to the main screen.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"
seeded "${seed:-1}"

# Past the lessons, in which a miss is forgiven and a hunt never ends, and past the first two hunts, which count on
# this device: in those a ring hunt takes no shot but one at the heart, which blind taps may not land for minutes.
drive "$work/account" "$main"
sed -i '1a\  "ftue_minigame_index": 2,' "$work/account/preferences.json"
kinds=()
for turn in 1 2 3 4 5; do
    pace=$([ $((turn % 2)) = 1 ] && echo 1 || echo 0.3)
    start_game "$work/account"
    to_main
    tap huntButton "$main"
    beat 3
    kind=$(kind_on_screen)
    kinds+=("$kind")
    play_hunt "$kind" 30
    to_main
    stop_game
done
synced "$work/account" "$starts_on_main" || fail "the account does not start on the main screen"
# The driver's start took the first turn.
[ "${kinds[*]}" = "pendulum follow balance follow follow" ] || fail "the starts gave the kinds ${kinds[*]}"
