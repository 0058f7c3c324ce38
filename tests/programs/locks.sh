# The game drawn in software through hunts, with a probe preloaded that reports any mutex destroyed while a thread
# still holds it. Such a fault inside the graphics library corrupts the heap minutes later, far from its cause.
# First the real window left in the guided first hunt, then very long calls, then hunts in each location drawn frame
# by frame.
#
# usage: locks.sh BIN-FOLDER PROBE-LIBRARY. IDLE_SECONDS (30), REPEATS (10, of the long calls) and HUNTS (2, in each
# location) give a longer form; WIDEN (200) is how many microseconds the probe holds each lock longer, so that a race
# shows in a minute.
source "$(dirname "$0")/common.sh"
probe=$2
reports=$work/reports
export LOCK_PROBE_LOG=$reports LOCK_PROBE_WIDEN=${WIDEN:-200}
# The probe goes only into the game, not into the tools that this script runs.
probed=(env "LD_PRELOAD=$probe")
reported() {
    [ -s "$reports" ] || return 0
    echo "$(grep -c 'destroyed while locked' "$reports") mutexes destroyed while locked $1; the first:" >&2
    head -40 "$reports" >&2
    exit 1
}

Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 >"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

"${probed[@]}" "$bin/vantel" --size 1280x720 --data-dir "$work/window" 2>"$work/log" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
# The consent, where the driver finds it at the window's own size; the intro then leads into the guided hunt, which
# waits for the player. Later clicks, should the first come too early, land where the intro and the hunt take none.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(printf '%s\n' "expect-visible acceptButton" "seconds 2" dump |
    "$bin/vantel-drive" --size "${WIDTH}x$HEIGHT" - | sed -nE 's/^ *Button .*acceptButton at ([0-9.]+) ([0-9.]+) .*/\1 \2/p')
for _ in 1 2 3; do
    sleep 5
    xdotool mousemove --window "$window" $((10#${x#0.} * WIDTH / 100)) $((10#${y#0.} * HEIGHT / 100)) click 1
done
sleep "${IDLE_SECONDS:-30}"
kill -0 $game 2>/dev/null || fail "the game ended in the guided hunt: $(tail -5 "$work/log")"
kill -TERM $game
wait $game || fail "the game ended badly: $(tail -5 "$work/log")"
reported "in the real window"

# Calls so long, or reading so many large textures, that the renderer would end its batches in the middle of them.
"${probed[@]}" "$bin/test_engine" --gtest_filter='Drawing.ALongCallIsDrawnWhole:Drawing.CallsThatReadMany*' \
    --gtest_repeat="${REPEATS:-10}" >"$work/log" 2>&1 || fail "the long calls failed: $(tail -5 "$work/log")"
reported "in long calls"

# Every frame of the first seconds of each hunt is drawn, the rest played as usual.
for animal in cervus_canadensis rangifer_tarandus odocoileus_virginianus; do
    {
        printf '%s\n' "server advanced" "server minigame any" "server equip $animal" relaunch home
        printf '%s\n' "repeat ${HUNTS:-2}" "tap huntButton" "draw 150" "hunt win" home end expect-synced
    } >"$work/$animal.drive"
    "${probed[@]}" "$bin/vantel-drive" --size 1280x720 "$work/$animal.drive" >"$work/log" 2>&1 ||
        fail "the hunts in the home of $animal failed: $(tail -5 "$work/log")"
    reported "in the hunts in the home of $animal"
done
