# The game in a real window, at the three shapes of screen: it draws, and answers the mouse.
source "$(dirname "$0")/common.sh"

# Xvfb keeps its screen in a file, in the X window dump format, so that the test sees what a player would.
Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 -fbdir "$work" >"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# snap FILE: the screen as it is now.
snap() { cp "$work/Xvfb_screen0" "$1"; }
# word FILE OFFSET: a four-byte field of the dump's header, most significant byte first.
word() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
# pixel FILE X Y: the red, green and blue of a point of the screen (four bytes a pixel, blue first).
pixel() {
    local start=$(($(word "$1" 0) + $(word "$1" 76) * 12 + $3 * $(word "$1" 48) + $2 * 4))
    od -An -tu1 -j $start -N3 "$1" | awk '{ print $3, $2, $1 }'
}
# changed A B: how many bytes of the two screens differ.
changed() { { cmp -l "$1" "$2" || true; } | wc -l; }

for size in 640x480 640x360 780x360; do
    width=${size%x*} height=${size#*x}
    # The driver says where the button is at this size, in shares of the window: its centre and its width.
    read -r x y w < <(printf '%s\n' "expect-visible acceptButton" "seconds 2" dump | "$bin/vantel-drive" --size $size - |
        sed -nE 's/^ *Button .*acceptButton at ([0-9.]+) ([0-9.]+) size ([0-9.]+) .*/\1 \2 \3/p')
    x=$((10#${x#0.} * width / 100)) y=$((10#${y#0.} * height / 100)) w=$((10#${w#0.} * width / 100))
    "$bin/vantel" --size $size --data-dir "$work/$size" 2>"$work/log" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --pid $game | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # A point of the button's orange plate, left of its label.
    plateX=$((X + x - w * 9 / 20)) plateY=$((Y + y))

    # The consent panel stands, its button where the driver said, and the picture holds still under it.
    consentShown() {
        snap "$work/consent"
        read -r red green blue < <(pixel "$work/consent" $plateX $plateY)
        ((red > 190 && green > 90 && blue < 110)) || return 1
        sleep 0.5
        snap "$work/still"
        (($(changed "$work/consent" "$work/still") < width * height / 100))
    }
    eventually consentShown
    xdotool mousemove --window "$window" $x $y click 1

    # Then the panel is gone: nearly the whole window draws something else, and keeps moving, as the intro's scenes do.
    introShown() {
        snap "$work/now"
        (($(changed "$work/consent" "$work/now") > width * height * 3 / 2)) || return 1
        sleep 0.5
        snap "$work/later"
        (($(changed "$work/now" "$work/later") > width * height / 100))
    }
    eventually introShown
    kill -TERM $game
    wait $game || fail "the game ended badly: $(cat "$work/log")"
    ! grep '^error' "$work/log" || fail "the game logged an error"
done
