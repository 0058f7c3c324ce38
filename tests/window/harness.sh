# The window tests notice what they are for: a game that stops drawing and answering, and one that crashes.
source "$(dirname "$0")/common.sh"

# A subshell, so that the failure it reports does not end this test.
unhealthy() {
    if (healthy) 2>"$work/said"; then fail "$1 passed as healthy"; fi
    grep -q "$2" "$work/said" || fail "$1 was said as: $(cat "$work/said")"
}

# The tests' own tools come and go on the display while a game connects to it: none may be turned away, as a game was
# that started while the display began again after its last client had left.
pids=()
for i in 1 2 3; do
    "$bin/display-opens" 1000 >"$work/opens-$i" 2>&1 &
    pids+=($!)
done
for i in 1 2 3; do
    wait "${pids[$((i - 1))]}" || fail "the display turned away $(cat "$work/opens-$i") of 1,000 connections"
done

start_game "$work/account"
idle 5
kill -STOP $game
sleep 11
kill -CONT $game
unhealthy "a game stopped for 11 s" "the window \(drew nothing\|answered no ping\) for 10 s"
kill -KILL $game
wait $game || true

start_game "$work/account"
idle 5
kill -SEGV $game
ended() { ! kill -0 $game 2>/dev/null; }
eventually ended
unhealthy "a crashed game" "the game \(ended by itself\|reported a fault\)"
