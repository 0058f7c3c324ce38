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

# The watch's clocks start with the first picture and the first answered ping, and a slow build may take long to draw
# its first screen: the game is stopped only once it shows it, the consent of a new account, and has answered a ping.
# The stop outlasts the watch's 10 s by enough for its verdict to be in before the game goes on.
start_game "$work/account"
eventually_healthy shows acceptButton
idle 2
kill -STOP $game
sleep 12
kill -CONT $game
unhealthy "a game stopped for 12 s" "the window \(drew nothing\|answered no ping\) for 10 s"
kill -KILL $game
wait $game || true

start_game "$work/account"
idle 5
kill -SEGV $game
ended() { ! kill -0 $game 2>/dev/null; }
eventually ended
unhealthy "a crashed game" "the game \(ended by itself\|reported a fault\)"
