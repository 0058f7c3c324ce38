# Shared by the tests that play the real game in a window under Xvfb, with real X input. Each is given the folder that
# holds the programs, best those of a sanitizer build. Sourcing this starts the display.
#
# Places on the window are given in shares of it, from 0 to 1, from the top left, as vantel-drive's `dump` prints them.
#
#   start_server [MINIGAME]          a vantel-server of its own; sets `server_flags` for start_game
#   stop_server                      ends it; the next start_server keeps its accounts
#   start_game DATA-DIR [FLAGS...]   starts the game, waits for its window and watches it; sets `game` and `window`
#   stop_game                        ends it as a player would, and fails if that went badly
#   close_game [destroyed]           the same by the window's close button, or by another program destroying it
#   where TARGET [SCRIPT] [WxH]      prints "X Y", the centre of TARGET once the driver has played SCRIPT
#   shows TARGET [SCRIPT]            the window shows TARGET, and around it, as the driver saw them after SCRIPT
#   tap TARGET [SCRIPT]              waits until the window shows TARGET, then clicks on it
#   click X Y [BUTTON], quick_click X Y [BUTTON], down X Y [BUTTON], up [BUTTON], move X Y, drag X Y X Y [SECONDS],
#   key NAME, hold KEY SECONDS
#   resize WxH, unfocus, refocus     what a desktop does to a window
#   idle SECONDS                     lets time pass, watching the game all the while
#   eventually_healthy COMMAND...    tries COMMAND for two minutes, watching the game all the while
#   soon SECONDS COMMAND...          whether COMMAND comes true within that time, watching the game all the while;
#                                    `soon 3 not shows ...` for something that must go
#   shot FILE                        saves what the window shows, as a PNG
#   drive DATA-DIR SCRIPT            the driver plays SCRIPT on the data folder, such as `home` to pass the intro
#   synced DATA-DIR SCRIPT           the driver plays SCRIPT on a copy of the data folder: proves what the account holds;
#                                    on a server of the test's own, only once the game has ended (a login ends the other)
#   healthy                          fails if the game crashed, aborted, reported a fault or stalled
#
# `pause` stretches every wait of a test, for a slow build or a slow player.
source "$(dirname "${BASH_SOURCE[0]}")/../programs/common.sh"
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The sanitizers of clang 16 cannot cope with the widest address randomisation of newer kernels.
launcher=()
if setarch -R true 2>/dev/null; then launcher=(setarch -R); fi

# A fault stops the game at once, so that its report is the last thing in the log.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/window/threads.supp}
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# A display left by its last client starts over, and drops whoever was connecting meanwhile: a game that starts while
# the test looks for its window would find no display.
Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
eventually test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

games=0
server_flags=()
game=
window=

# What in a log tells of a fault: a sanitizer's report, glibc's complaint about its heap, a failed check.
faults='^(==[0-9]+==)?(ERROR|WARNING): [A-Za-z]+Sanitizer|runtime error:|^SUMMARY: [A-Za-z]+Sanitizer|malloc\(\)|free\(\)|corrupted|double free|stack smashing|^terminate called|Assertion .* failed|^error: '

# report REASON: fails, with the end of the game's log and, beside the programs, what the window showed.
report() {
    echo "--- the end of the game's log ($game_log):" >&2
    tail -n 60 "$game_log" >&2 || true
    if [ -s "$work/xvfb.log" ]; then
        echo "--- the end of the display's log:" >&2
        tail -n 20 "$work/xvfb.log" >&2
    fi
    local picture
    picture=$(cd "$bin/.." && pwd)/window-failures/$(basename "$0" .sh)-$(date +%H%M%S).png
    mkdir -p "$(dirname "$picture")"
    if [ -n "$window" ] && "$bin/vantel-watch" --shot "$window" "$picture" 2>/dev/null; then
        echo "--- what the window showed: $picture" >&2
    fi
    # The test's folder goes with it; the log stays beside the picture.
    cp "$game_log" "${picture%.png}.log" 2>/dev/null || true
    fail "$1"
}

start_server() {
    "${launcher[@]}" "$bin/vantel-server" --port 0 --http-port 0 --data-dir "$work/server" ${1:+--minigame "$1"} \
        >"$work/server.out" 2>>"$work/server.log" &
    server=$!
    eventually grep -q '^Serving' "$work/server.out"
    read -r port url < <(sed -nE 's/^Serving the game on port ([0-9]+) and its content at (.*)$/\1 \2/p' "$work/server.out")
    server_flags=(--server "127.0.0.1:$port" --http-url "$url")
}

# The accounts stay, for the next start_server.
stop_server() {
    kill -TERM $server
    wait $server || fail "the server ended badly: $(tail -n 30 "$work/server.log")"
}

start_game() {
    local data=$1
    games=$((games + 1))
    game_log=$work/game-$games.log
    "${launcher[@]}" "$bin/vantel" --data-dir "$data" "${server_flags[@]}" "${@:2}" 2>"$game_log" &
    game=$!
    game_started=$SECONDS
    window=
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --pid $game 2>/dev/null | head -1) || true
        [ -z "$window" ] || break
        kill -0 $game 2>/dev/null || report "the game ended before its window showed"
        sleep 0.2
    done
    [ -n "$window" ] || report "the game showed no window in two minutes"
    "$bin/vantel-watch" "$window" 10 >"$work/watch-$games" 2>&1 &
    watcher=$!
}

healthy() {
    if grep -qE "$faults" "$game_log"; then report "the game reported a fault"; fi
    if ! kill -0 $game 2>/dev/null; then
        local status=0
        wait $game || status=$?
        report "the game ended by itself, with status $status"
    fi
    if ! kill -0 $watcher 2>/dev/null && [ -s "$work/watch-$games" ]; then report "$(cat "$work/watch-$games")"; fi
}

stop_game() {
    healthy
    kill -TERM $game
    await_exit
}

# close_game [destroyed]: the close button on the window's frame, as a desktop offers it; or, with "destroyed",
# another program destroying the window. Either way the game must end by itself, and well.
close_game() {
    healthy
    if [ "${1:-}" = destroyed ]; then xdotool windowclose "$window"; else "$bin/vantel-watch" --close "$window"; fi
    await_exit
}

await_exit() {
    local status=0
    # An exit waits for the frame to end, and then for the leak check, which is slow under the sanitizers.
    timeout 120 tail --pid=$game -f /dev/null || report "the game did not end within two minutes of being asked"
    wait $game || status=$?
    wait $watcher 2>/dev/null || true
    [ $status = 0 ] || report "the game ended with status $status"
    if grep -qE "$faults" "$game_log"; then report "the game reported a fault"; fi
}

idle() {
    local until=$((SECONDS + $1))
    while [ $SECONDS -lt $until ]; do
        healthy
        sleep 0.5
    done
}

eventually_healthy() {
    for _ in $(seq 240); do
        healthy
        "$@" && return
        sleep 0.5
    done
    report "never came true: $*"
}

not() { ! "$@"; }

soon() {
    local until=$((SECONDS + $1))
    until "${@:2}"; do
        [ $SECONDS -lt $until ] || return 1
        healthy
        sleep 0.5
    done
}

# The window's size in pixels: "W H".
window_size() {
    xdotool getwindowgeometry "$window" | sed -nE 's/^ *Geometry: ([0-9]+)x([0-9]+)$/\1 \2/p'
}

# at X Y: the pixel of that place in the window.
at() {
    local width height
    read -r width height < <(window_size)
    awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN { printf "%d %d", x * w, y * h }'
}

move() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at "$1" "$2")
}

# A person's click holds the button for about a tenth of a second; quick_click sends both at once, as a tool does.
click() {
    move "$1" "$2"
    sleep 0.05
    xdotool mousedown "${3:-1}"
    sleep 0.1
    xdotool mouseup "${3:-1}"
}

quick_click() {
    move "$1" "$2"
    xdotool click "${3:-1}"
}

down() {
    move "$1" "$2"
    xdotool mousedown "${3:-1}"
}

up() {
    xdotool mouseup "${1:-1}"
}

# drag X Y X Y [SECONDS]: the left button held along a line, in steps of about 1/60 s.
drag() {
    local steps seconds=${5:-0.5} i
    steps=$(awk -v s="$seconds" 'BEGIN { n = int(s * 60); print n < 1 ? 1 : n }')
    down "$1" "$2"
    for i in $(seq "$steps"); do
        move "$(awk -v a="$1" -v b="$3" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')" \
            "$(awk -v a="$2" -v b="$4" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')"
        sleep 0.016
    done
    up
}

key() {
    xdotool key --window "$window" "$1"
}

hold() {
    xdotool keydown --window "$window" "$1"
    sleep "$2"
    xdotool keyup --window "$window" "$1"
}

# With no window manager to keep it on the display, the window is centred again: a part beyond the display's edge
# cannot be read, and the test would go blind.
resize() {
    local width=${1%x*} height=${1#*x} display_width display_height
    read -r display_width display_height < <(xdotool getdisplaygeometry)
    xdotool windowsize "$window" "$width" "$height"
    xdotool windowmove "$window" $(((display_width - width) / 2)) $(((display_height - height) / 2))
}

# Focus goes to a window of another program, as when the player turns to another one, and comes back. The other one
# stands in the display's corner, clear of the game's window; it is found by its title, for it names no process.
unfocus() {
    if [ -z "${other:-}" ]; then
        xmessage -title elsewhere -geometry 150x80+0+0 "another program" 2>/dev/null &
        eventually xdotool search --onlyvisible --name '^elsewhere$' >/dev/null
        other=$(xdotool search --onlyvisible --name '^elsewhere$' | head -1)
    fi
    xdotool windowfocus --sync "$other"
}

refocus() {
    xdotool windowfocus --sync "$window"
}

shot() {
    "$bin/vantel-watch" --shot "$window" "$1"
}

# look TARGET [SCRIPT] [WxH]: the driver plays SCRIPT (lines of its commands) on a new account at the window's size,
# then notes where TARGET lies and what the screen looks like. TARGET is the name of a text or a control, or the end
# of its path (duringHunt/Label). Layouts depend on the size alone, so each answer is kept. Sets `seen` to the file of the picture; the file $seen.at holds "X Y W H".
look() {
    local target=$1 script=${2:-} size=${3:-}
    # A window that has gone tells why in the game's log.
    [ -n "$size" ] || size=$(window_size | tr ' ' x) || { healthy; report "the window has gone"; }
    seen=$work/seen-$(printf '%s\n' "$target" "$script" "$size" | md5sum | cut -c1-16).png
    if [ ! -s "$seen.at" ]; then
        printf '%s\n' "$script" "expect-visible $target" "seconds 3" "draw 2" dump "screenshot $seen" |
            "${launcher[@]}" "$bin/vantel-drive" --size "$size" - >"$seen.out" 2>&1 || true
        sed -nE "s#^.*[ /]$target at ([0-9.]+) ([0-9.]+) size ([0-9.]+) ([0-9.]+)( .*)?\$#\\1 \\2 \\3 \\4#p" "$seen.out" |
            head -1 >"$seen.at"
    fi
    [ -s "$seen.at" ] || fail "the driver did not find $target: $(grep -v '^ ' "$seen.out" | tail -n 30)"
}

# where TARGET [SCRIPT] [WxH]: prints "X Y", where TARGET lies once the driver has played SCRIPT.
where() {
    look "$@"
    cut -d' ' -f1,2 "$seen.at"
}

# shows TARGET [SCRIPT]: the window shows TARGET as the driver saw it after SCRIPT.
shows() {
    look "$@"
    # shellcheck disable=SC2046
    "$bin/vantel-watch" --like "$window" "$seen" $(cat "$seen.at") >"$work/difference"
}

# tap TARGET [SCRIPT]: once the window shows TARGET, a click on it.
tap() {
    look "$@"
    local place
    place=$(cut -d' ' -f1,2 "$seen.at")
    eventually_healthy shows "$@"
    # shellcheck disable=SC2086
    click $place
}

drive() {
    printf '%s\n' "$2" | "${launcher[@]}" "$bin/vantel-drive" --data-dir "$1" "${server_flags[@]}" - >"$work/drive.out" 2>&1 ||
        fail "the driver failed: $(tail -n 30 "$work/drive.out")"
}

# synced DATA-DIR SCRIPT: the driver plays the script on a copy of the data folder, against the same server.
synced() {
    local copy=$work/copy-$RANDOM status=0
    cp -r "$1" "$copy"
    printf '%s\n' "$2" | "${launcher[@]}" "$bin/vantel-drive" --data-dir "$copy" "${server_flags[@]}" - \
        >"$copy.out" 2>&1 || status=1
    [ $status = 0 ] || tail -n 30 "$copy.out" >&2
    rm -rf "$copy"
    return $status
}
