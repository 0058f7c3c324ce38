# Each of the five kinds of hunt in a real window, one start each on the same account, played with the mouse, the right
# button and the space bar, slowly and quickly; then back to the main screen, and the account as the server has it.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"
RANDOM=${seed:-1}

start_server
drive "$work/account" home
stop_server
turn=0
for kind in ${kinds:-follow pendulum shake balance manual_multi}; do
    pace=$([ $((turn++ % 2)) = 0 ] && echo 1 || echo 0.3)
    start_server $kind
    start_game "$work/account"
    to_main
    tap huntButton home
    beat 3
    play_hunt $kind 30
    to_main
    stop_game
    stop_server
done
start_server
synced "$work/account" 'wait MainWindow 60' || fail "the account does not start on the main screen"
