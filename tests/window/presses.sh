# Presses that a real window must not lose in the shake hunt and after it: the right button and the space bar while the
# left button holds the stick, also the right click that brings the focus back from another program, the release that
# lands after the stick has gone, the click on CONTINUE that follows, and a click that presses and lets go at once, as
# a tool sends it; then such a click on HUNT just after a hunt lost to the clock.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"

# Past the lessons, so that the shot runs against the clock as the player's did. The server gives each login the next
# kind of hunt, and the driver's two come before the shake hunt.
drive "$work/account" "$main"$'\ntap huntButton\nhunt win\nhome\ntap huntButton\nhunt win\nhome\nrelaunch\nhome'

# What the driver sees: the shot armed in a lesson, which waits for it; the summary of a hunt.
shake=$'server advanced\nserver minigame shake\nhome\ntap huntButton'
armed="$shake"$'\npress 0.11 0.81\nseconds 20'
summary="$shake"$'\nhunt win'

# arm: a hunt in which the left button holds the stick until the shot is armed. False, the button let go, if the hunt
# was lost before: held still, the stick leaves the crosshair where the animal pulls it, and a legendary animal (the
# brown bear, about one first prey in 150) pulls it out of the ring for longer than the hunt allows.
arm() {
    to_main
    tap huntButton "$main"
    # Where the stick rests: held still, it leaves the crosshair on the animal long enough to fill the ring.
    down 0.11 0.81
    eventually_healthy not shows huntButton "$main"
    eventually_healthy armed_or_over
    shows shootButton "$armed" && return
    echo "a hunt was lost before its shot was armed" >&2
    up
    return 1
}
armed_or_over() { shows shootButton "$armed" || shows huntButton "$main"; }

# shake_hunt FIRE: once the shot is armed, FIRE shoots while the button still holds the stick, and the button lets go
# once the hunt's display has gone. Fails if the shot was lost: the seconds to shoot run for much longer than the shot
# takes to leave. False if the hunt was lost before the shot was armed.
shake_hunt() {
    arm || return 1
    "$@"
    soon 3 not shows shootButton "$armed" || report "the shot armed by the ring was lost: $*"
    sleep 1
    up
}

# A summary; or, after a miss, the main screen once the failed window has stood its seconds.
ended() { shows continueButton "$summary" || shows huntButton "$main"; }

# to_summary CLICK...: once the hunt's summary shows CONTINUE, CLICK presses it; false if the shot missed.
to_summary() {
    local place
    # The driver's summary first, so that the seconds below go to the game: a slow build draws few pictures a second,
    # and the game's seconds stretch with them through the bullet's camera, the animal's fall and the summary.
    look continueButton "$summary"
    soon 180 ended || report "the hunt did not end after its shot"
    shows continueButton "$summary" || return 1
    place=$(where continueButton "$summary")
    # shellcheck disable=SC2086
    "$@" $place
    soon 5 not shows continueButton "$summary" || report "the first press on CONTINUE was lost: $1"
}

# The player looks at another program while the ring fills, and comes back with the shot: the desktop gives the focus on
# the press that lands on the window.
right_click_on_return() {
    unfocus
    xdotool windowfocus "$window" click 3
}

start_game "$work/account"
# A right click and then a tool's click on CONTINUE; the space bar, and the right click on coming back, each followed by
# a person's. The stick held still leaves the crosshair where the animal pulls it, and it goes on pulling once the shot
# is armed: about one shot in four then misses, the shot taken all the same, and a summary needs a hunt that was won.
tries=12
for pair in "xdotool click 3|quick_click" "key space|click" "right_click_on_return|click"; do
    for try in $(seq $tries); do
        # shellcheck disable=SC2086
        if shake_hunt ${pair%|*}; then
            if to_summary "${pair#*|}"; then break; fi
            echo "a shot missed: ${pair%|*}" >&2
        fi
        [ "$try" -lt $tries ] || report "none of $tries hunts reached a summary: ${pair%|*}"
    done
done

# The seconds to shoot run out with the button let go, and the player clicks HUNT with a tool's instant click the
# moment the main screen is back.
for try in $(seq $tries); do
    if arm; then break; fi
    [ "$try" -lt $tries ] || report "all $tries hunts were lost before their shot was armed"
done
up
for _ in $(seq 1200); do
    if shows huntButton "$main"; then break; fi
    healthy
    sleep 0.05
done
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(at $(where huntButton "$main")) click 1
# A slow build takes long to begin a hunt; a lost click leaves HUNT standing.
soon 30 not shows huntButton "$main" || report "the click on HUNT just after a hunt lost to the clock was lost"
to_main
stop_game
