# The game is killed at random moments, KILLS times, while it starts, buys coins and changes a setting. It must keep its
# account, and whatever the player has been shown.
source "$(dirname "$0")/common.sh"

drive() {
    printf '%s\n' "$@" | "$bin/vantel-drive" --data-dir "$work/data" -
}

# standing FILE: the player's id, coins and gems in the last of the server's states that the file holds.
standing() {
    local state key
    state=$(grep playerId "$1" | tail -1)
    for key in playerId softCurrency hardCurrency; do
        grep -oE "\"$key\":\"?[0-9]+" <<<"$state" | sed -nE '1s/.*[:"]//p'
    done | xargs
}

# kill_within MILLISECONDS COMMAND...
kill_within() {
    local delay=$((SRANDOM % $1 + 1)) status=0
    timeout --foreground -s KILL "$((delay / 1000)).$(printf %03d $((delay % 1000)))" "${@:2}" >"$work/shown" 2>"$work/log" || status=$?
    echo "after $delay ms: status $status"
    [[ $status =~ ^(0|124|137)$ ]] || fail "the game ended by itself: $(cat "$work/log")"
    # A line that was cut short says nothing.
    [ -z "$(tail -c 1 "$work/shown")" ] || sed -i '$d' "$work/shown"
}

# starts_with_sounds on|off
starts_with_sounds() {
    drive home expect-synced "server state" print "tap settingsButton" "expect Sprache: Deutsch" \
        "expect-visible musicToggle/offGraphics" "expect-visible soundsToggle/$1Graphics" >"$work/after" 2>"$work/log"
}

cat >"$work/play" <<'SCRIPT'
home
repeat 2
    tap softButton
    seconds 1.5
    tap "Truhe Münzen"
    tap buyButton
    tap claimButton
    expect-synced
    server state
    print
    home
    tap settingsButton
    seconds 1
    print toggling
    tap soundsToggle
    print toggled
    home
end
SCRIPT

drive "server advanced" "server set gems 1000000" home "tap settingsButton" "tap musicToggle" "tap changeLanguageButton" "tap lang_de" home
start=$(date +%s%3N)
"$bin/vantel-drive" --data-dir "$work/data" "$work/play" >"$work/before"
length=$(($(date +%s%3N) - start))
declare -A opposite=([on]=off [off]=on)
sounds=on

for ((round = 1; round <= ${KILLS:-3}; round++)); do
    if ((round % 3)); then
        kill_within $length "$bin/vantel-drive" --data-dir "$work/data" "$work/play"
    else
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy kill_within $length "$bin/vantel" --size 640x360 --data-dir "$work/data"
    fi

    for _ in $(grep toggled "$work/shown"); do sounds=${opposite[$sounds]}; done
    if ! starts_with_sounds $sounds; then
        # Only a tap that was under way may have gone either way.
        sounds=${opposite[$sounds]}
        [ "$(tail -1 "$work/shown")" = toggling ] && starts_with_sounds $sounds || fail "a setting is lost: $(cat "$work/log")"
    fi

    cat "$work/shown" >>"$work/before"
    read -r account coins gems < <(standing "$work/before")
    read -r account_now coins_now gems_now < <(standing "$work/after")
    [ "${account:?}" = "$account_now" ] || fail "the account is lost"
    ((coins_now >= coins)) || fail "coins that were shown are lost"
    (((coins_now > coins) == (gems_now < gems))) || fail "half a purchase: from $coins coins and $gems gems to $coins_now and $gems_now"
    mv "$work/after" "$work/before"
done
