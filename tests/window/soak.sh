# Random players in a real window for an hour, or for SOAK_SECONDS: several accounts (ACCOUNTS, 3), past the lessons,
# take turns, each start a random session of hunts of every kind, menus, random clicks and drags, keys, resizes, focus lost
# and regained and idles, long ones too. SEED repeats a run's choices, though not the game's timing.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/players.sh"
seed=${SEED:-$$}
seeded "$seed"
echo "seed $seed"
deadline=$((SECONDS + ${SOAK_SECONDS:-3600}))
accounts=${ACCOUNTS:-3}
sizes=(1280x720 960x720 1560x720 1024x768)

# Past the lessons, and past the first hunts too, in which a ring hunt takes no shot but one at the heart: a blind
# player would stand in them for ever.
lessons=$main$'\ntap huntButton\nhunt win\nhome\ntap huntButton\nhunt win\nhome'
for account in $(seq "$accounts"); do drive "$work/account-$account" "$lessons"; done

# Random taps and drags anywhere, and the keys a player may press.
fumble() {
    local i
    for ((i = 5 + RANDOM % 20; i > 0; i--)); do
        case $((RANDOM % 6)) in
            0 | 1) click "$(share 0.02 0.98)" "$(share 0.02 0.98)" ;;
            2) drag "$(share 0.1 0.9)" "$(share 0.1 0.9)" "$(share 0.1 0.9)" "$(share 0.1 0.9)" "$(share 0.1 1)" ;;
            3) xdotool click 3 ;;
            4) key "$(pick space Escape Return BackSpace)" ;;
            5) quick_click "$(share 0.02 0.98)" "$(share 0.02 0.98)" ;;
        esac
        beat "$(share 0.05 1)"
        healthy
    done
}

# Whether a hunt has come: START, SHOOT, or the scope with its next-animal button.
hunt_shows() {
    shows startButton "$ring" || shows shootButton "$unpushed" || shows shootButton "$stick" ||
        shows nextAnimalButton "$ring"
}

hunt() {
    local kind try
    # The driver's pictures of a hunt's controls first, so that the seconds of the wait for them go to the game.
    look startButton "$ring" && look nextAnimalButton "$ring"
    look shootButton "$unpushed" && look shootButton "$stick"
    # The main screen may open the shop's offers over itself once they are due, just as the player makes for HUNT,
    # and take the click; or a menu clicked a moment before may only now open: the player goes back and clicks again.
    for try in 1 2 3; do
        to_main
        soon 10 shows huntButton "$main" || continue
        # shellcheck disable=SC2046
        click $(where huntButton "$main")
        beat 3
        if soon 30 hunt_shows; then break; fi
    done
    # A failure inside $(...) ends only that subshell, and `hunt && idle` runs without errexit.
    kind=$(kind_on_screen) || exit 1
    play_hunt "$kind" $((10 + RANDOM % 50))
}

while [ $SECONDS -lt $deadline ]; do
    account=$((1 + RANDOM % accounts))
    pace=$(share 0.2 1.5)
    echo "$(date +%T) account $account, pace $pace"
    start_game "$work/account-$account"
    for ((turn = 1 + RANDOM % 8; turn > 0; turn--)); do
        [ $SECONDS -lt $deadline ] || break
        case $((RANDOM % 10)) in
            0 | 1 | 2) hunt ;;
            3)
                target=$(pick shopButton weaponButton rankingButton)
                look "$target" "$main"
                to_main
                # What it opens comes a moment later: the next turn must not take the main screen for still there.
                # shellcheck disable=SC2046
                if soon 10 shows "$target" "$main"; then click $(where "$target" "$main") && beat 3; fi
                ;;
            4 | 5) fumble ;;
            6) resize "${sizes[RANDOM % ${#sizes[@]}]}" && idle 3 ;;
            7) unfocus && idle $((RANDOM % 20)) && refocus ;;
            8) idle $((RANDOM % 120)) ;;
            # The first issue of the real window: a hunt left standing for a long time.
            9) hunt && idle $((RANDOM % 900)) ;;
        esac
    done
    stop_game
done
for account in $(seq "$accounts"); do
    synced "$work/account-$account" "$starts_on_main" || fail "account $account does not start on the main screen"
done
echo "clean after $SECONDS s"
