# How players handle each kind of hunt, and the screens around it, with the mouse, the right button and the space bar.
# Sourced after common.sh. `pace` is 1 for a slow player and about 0.3 for a fast one; RANDOM is seeded by the caller.

pace=${pace:-1}
# What brings the driver to the main screen of an account past the lessons, as the tests' accounts are.
main=$'server advanced\nhome'

# beat SECONDS: a pause, at the player's pace.
beat() {
    sleep "$(awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }')"
}

# share LOW HIGH: a random place between them.
share() {
    awk -v a="$1" -v b="$2" -v r=$RANDOM 'BEGIN { printf "%.3f", a + (b - a) * r / 32767 }'
}

# pick WORD...: one of them, at random.
pick() {
    shift $((RANDOM % $#))
    echo "$1"
}

# One of the three ways to fire, while the left button may still be held: the right button, the space bar, or the
# shot button on the right.
fire() {
    case $((RANDOM % 3)) in
        0) xdotool click 3 ;;
        1) key space ;;
        2) click 0.89 0.81 ;;
    esac
}

# The stick: the left button held on the left half and pushed about, a little or a lot, then a shot while held or after.
steer() {
    local x y i
    x=$(share 0.15 0.4)
    y=$(share 0.4 0.8)
    down "$x" "$y"
    for i in $(seq $((2 + RANDOM % 12))); do
        move "$(share 0.05 0.45)" "$(share 0.3 0.9)"
        beat 0.2
        healthy
    done
    if [ $((RANDOM % 2)) = 0 ]; then fire; fi
    beat 0.3
    up
    if [ $((RANDOM % 2)) = 0 ]; then fire; fi
}

# The ring: START, then taps anywhere, right clicks and spaces on a beat of the player's own.
swing() {
    local i
    click 0.88 0.85
    for i in $(seq $((3 + RANDOM % 6))); do
        beat "$(share 0.3 1.5)"
        case $((RANDOM % 3)) in
            0) click "$(share 0.3 0.7)" "$(share 0.3 0.7)" ;;
            1) xdotool click 3 ;;
            2) key space ;;
        esac
        healthy
    done
}

# The balance: the slider dragged to the middle and held there, wavering, until the finger lifts, which fires.
balance() {
    local i
    down 0.3 0.85
    for i in $(seq 10); do
        move "$(awk -v i=$i 'BEGIN { print 0.3 + 0.02 * i }')" 0.85
        beat 0.05
    done
    for i in $(seq $((5 + RANDOM % 30))); do
        move "$(share 0.45 0.55)" 0.85
        beat 0.2
        healthy
    done
    if [ $((RANDOM % 3)) = 0 ]; then fire; fi
    up
}

# play_hunt KIND SECONDS: plays the kind of hunt on screen for about that long.
play_hunt() {
    local until=$((SECONDS + $2))
    while [ $SECONDS -lt $until ]; do
        case $1 in
            follow | shake | manual_multi) steer ;;
            pendulum) swing ;;
            balance) balance ;;
        esac
        beat 1
    done
}

# The kind of hunt on screen, told by its controls as a player tells it: START, a slider, or a stick.
kind_on_screen() {
    if shows startButton $'server advanced\nserver minigame pendulum\nhome\ntap huntButton'; then
        echo pendulum
    elif shows slider $'server advanced\nserver minigame balance\nhome\ntap huntButton'; then
        echo balance
    else
        echo follow
    fi
}

# onward [SCRIPT]: clicks where the windows after a hunt, the pop-ups and the top bars have their buttons, until the
# main screen that SCRIPT brings the driver to shows, whose own buttons lie in the same places.
onward() {
    local place
    for place in "0.73 0.89" "0.5 0.91" "0.5 0.84" "0.05 0.05"; do
        # shellcheck disable=SC2086
        click $place
        beat 1
        if shows huntButton "${1:-$main}"; then return; fi
    done
}

# to_main [SCRIPT]: goes on through what the screen shows until the main screen does, as a player would. SCRIPT
# brings the driver to the same main screen: in another language, say.
to_main() {
    local i
    for i in $(seq 30); do
        healthy
        if shows huntButton "${1:-$main}"; then return; fi
        # The offer that a start may show over the main screen closes by its cross alone.
        if shows OfferPreview/content/closeButton "server advanced"; then
            tap OfferPreview/content/closeButton "server advanced"
            beat 1
            continue
        fi
        # A hunt that has not begun: the player gives up. One that is still on: the player keeps shooting.
        if shows returnButton "$main"$'\ntap huntButton'; then
            tap returnButton "$main"$'\ntap huntButton'
            beat 3
            continue
        fi
        if shows shootButton "$main"$'\nserver minigame follow\ntap huntButton\npress 0.3 0.6\nseconds 3\nrelease'; then
            steer
            continue
        fi
        onward "${1:-$main}"
    done
    report "the main screen never came"
}
