# Clicks and presses that a real window must not lose: the click that brings the focus back to the window.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"

# soon SECONDS COMMAND...: COMMAND comes true within that time.
soon() {
    local until=$((SECONDS + $1))
    until "${@:2}"; do
        [ $SECONDS -lt $until ] || return 1
        healthy
        sleep 0.5
    done
}

start_server
drive "$work/account" home
start_game "$work/account"
to_main

# A desktop gives the focus to a window on the press that lands on it, so the focus and the press arrive together.
settings=$(where settingsButton home)
unfocus
# shellcheck disable=SC2046
xdotool windowfocus "$window" mousemove --window "$window" $(at $settings) mousedown 1 sleep 0.1 mouseup 1
soon 10 shows changeLanguageButton $'home\ntap settingsButton' || report "the click that brought the focus back was lost"
stop_game
