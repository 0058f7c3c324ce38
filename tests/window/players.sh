# How players handle each kind of hunt, and the screens around it, with the mouse, the right button and the space bar.
# Sourced after common.sh. `pace` is 1 for a slow player and about 0.3 for a fast one; the caller seeds the choices.

pace=${pace:-1}
# What brings the driver to the main screen of an account past the lessons, as the tests' accounts are.
main=$'server advanced\nhome'
# What the driver sees of an account that starts on the main screen, perhaps under the offer that the screen opens.
starts_on_main=$'seconds 10\nexpect-visible huntButton'

# beat SECONDS: a pause, at the player's pace.
beat() {
    sleep "$(awk -v s="$1" -v p="$pace" 'BEGIN { print s * p }')"
}

# seeded N: the choices from here on are those of seed N. Bash seeds RANDOM afresh in every subshell, so that a draw
# inside `$(...)` would differ from run to run: share and pick, which run in one, draw from a state kept in a file,
# and the others draw RANDOM in the calling shell.
seeded() {
    RANDOM=$1
    echo "$1" >"$work/draws"
}

# draw: a whole number from 0 to 32767, the next of the file's state.
draw() {
    local state=1
    [ ! -s "$work/draws" ] || read -r state <"$work/draws"
    state=$(((state * 1103515245 + 12345) % 2147483648))
    echo $state >"$work/draws"
    echo $((state / 65536))
}

# share LOW HIGH: a random place between them.
share() {
    awk -v a="$1" -v b="$2" -v r="$(draw)" 'BEGIN { printf "%.3f", a + (b - a) * r / 32767 }'
}

# pick WORD...: one of them, at random.
pick() {
    shift $(($(draw) % $#))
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
    for ((i = 2 + RANDOM % 12; i > 0; i--)); do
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
    for ((i = 3 + RANDOM % 6; i > 0; i--)); do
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
    for ((i = 5 + RANDOM % 30; i > 0; i--)); do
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

# How the driver begins each kind of hunt. The server chooses the kind as the main screen opens. The stick's hunts
# enable their shoot button once the stick is first pushed.
unpushed=$'server advanced\nserver minigame follow\nhome\ntap huntButton'
stick=$unpushed$'\npress 0.3 0.6\nseconds 3\nrelease'
ring=$'server advanced\nserver minigame pendulum\nhome\ntap huntButton'
slider=$'server advanced\nserver minigame balance\nhome\ntap huntButton'

# The kind of hunt on screen, told by its controls as a player tells it once they show: START, SHOOT, or a slider.
kind_on_screen() {
    local _ sliding=0
    for _ in $(seq 120); do
        healthy
        if shows startButton "$ring"; then
            echo pendulum
            return
        elif shows shootButton "$unpushed" || shows shootButton "$stick"; then
            echo follow
            return
        elif shows nextAnimalButton "$ring" && shows slider "$slider"; then
            # The slider's track is thin, and the scope around it looks the same in every kind: a hunt is taken for
            # this kind once it has stood for a while with neither START nor SHOOT.
            sliding=$((sliding + 1))
            if [ $sliding -ge 5 ]; then
                echo balance
                return
            fi
        fi
        sleep 0.5
    done
    report "no hunt came"
}

# Where the driver meets the windows on the way back to the main screen: a won hunt's summary, and the offer that the
# main screen opens over itself.
won=$'server advanced\nserver minigame follow\nhome\ntap huntButton\nhunt win'
offer=$main$'\ntap offerButton'
# Where the windows that the driver does not picture here have their buttons: the summary in another language, the
# steps that say "Tap to continue", the pop-ups, the top bars, and the close of the name's pop-up, which a tap beside it
# leaves open.
about=("0.73 0.89" "0.5 0.91" "0.5 0.84" "0.05 0.05" "0.72 0.27")

# on_main SCRIPT: the main screen shows HUNT, and still does a second later. A pop-up that it queues may come a
# picture after it, over HUNT: a new place in the championship after a catch, an event's milestone, a new level.
on_main() {
    shows huntButton "$1" && sleep 1 && shows huntButton "$1"
}

# to_main [SCRIPT]: goes on through what the screen shows until the main screen does, as a player would. SCRIPT
# brings the driver to the same main screen: in another language, say.
to_main() {
    local home=${1:-$main} i=0
    while [ $i -lt 40 ]; do
        healthy
        if on_main "$home"; then return; fi
        # A hunt that has not begun: the player gives up. One that is still on: the player keeps shooting, with the
        # stick, or with taps about the screen in the others.
        if shows returnButton "$main"$'\ntap huntButton'; then
            tap returnButton "$main"$'\ntap huntButton'
        elif shows shootButton "$stick"; then
            steer
        elif shows continueButton "$won"; then
            tap continueButton "$won"
        elif shows closeButton "$offer"; then
            tap closeButton "$offer"
        elif shows backButton "$main"$'\ntap shopButton'; then
            tap backButton "$main"$'\ntap shopButton'
        elif [ $((SECONDS - game_started)) -lt 60 ]; then
            # A game that has just started is still logging in: it is given the time that a player gives it.
            sleep 0.5
            continue
        else
            # Nothing that the player knows: a moment to look, then a tap where such windows have their buttons.
            beat 2
            if on_main "$home"; then return; fi
            # shellcheck disable=SC2086
            click ${about[i % ${#about[@]}]}
        fi
        i=$((i + 1))
        beat 2
    done
    report "the main screen never came"
}
