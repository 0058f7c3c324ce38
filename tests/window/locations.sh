# Each location in a real window, its hunt left standing in the scope and the window resized: the sun's shadows, the
# blurred sky, the reflections, the smoothed edges and the copy into the window are each a batch of drawing, which a
# software renderer draws on threads of its own and frees once it is done. Under ThreadSanitizer, a batch freed while
# a thread may still hold its lock is a report, and so a failure.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"

drive "$work/account" "$main"
for animal in cervus_canadensis rangifer_tarandus odocoileus_virginianus; do
    drive "$work/account" $'home\nserver equip '"$animal"$'\nhome'
    main=$'server advanced\nserver equip '"$animal"$'\nhome'
    start_game "$work/account"
    # An offer may stand over the main screen: a click beside it, where the main screen has nothing, sends it away.
    for _ in $(seq 60); do
        healthy
        if shows huntButton "$main"; then break; fi
        click 0.5 0.06
        sleep 2
    done
    tap huntButton "$main"
    idle 15
    resize 960x720
    idle 5
    resize 1280x720
    idle 5
    stop_game
done
