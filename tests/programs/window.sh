# The game in a real window, at the three shapes of screen: it draws, and answers the mouse.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 1 -screen 0 1600x900x24 >"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

for size in 640x480 640x360 780x360; do
    # The driver says where the button is at this size, in shares of the window.
    read -r x y < <(printf '%s\n' "expect-visible acceptButton" "seconds 2" dump | "$bin/vantel-drive" --size $size - |
        sed -nE 's/^ *Button .*acceptButton at ([0-9.]+) ([0-9.]+) .*/\1 \2/p')
    "$bin/vantel" --size $size --data-dir "$work/$size" 2>"$work/log" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)

    # Once the click has got through, a copy of the data folder starts without asking for consent.
    accepted() {
        xdotool mousemove --window "$window" $((10#${x#0.} * ${size%x*} / 100)) $((10#${y#0.} * ${size#*x} / 100)) click 1
        cp -r "$work/$size" "$work/copy"
        local status=0
        printf '%s\n' "wait MainWindow 10" | "$bin/vantel-drive" --data-dir "$work/copy" - >/dev/null 2>&1 || status=1
        rm -rf "$work/copy"
        return $status
    }
    eventually accepted
    kill -TERM $game
    wait $game || fail "the game ended badly: $(cat "$work/log")"
    ! grep '^error' "$work/log" || fail "the game logged an error"
done
