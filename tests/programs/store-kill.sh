# The game is killed at random moments while it buys gems from the store, KILLS times. Every purchase that the store
# took must be granted at the next start, once, and none that it did not take.
source "$(dirname "$0")/common.sh"

drive() {
    printf '%s\n' "$@" | "$bin/vantel-drive" --data-dir "$work/data" -
}

# gems: the player's gems after a start that has settled every purchase the store still holds.
gems() {
    drive home expect-synced "server state" print >"$work/state" 2>"$work/log" || fail "no clean start: $(cat "$work/log")"
    grep playerId "$work/state" | tail -1 | grep -oE '"hardCurrency":"?[0-9]+' | grep -oE '[0-9]+$'
}

# paid: how many purchases the store has taken, and how many of them wait for the game.
paid() {
    local preferences=$work/data/preferences.json
    grep -oE '"standin.store.transactions": [0-9]+' "$preferences" | grep -oE '[0-9]+$' || echo 0
    grep -q '"standin.store.unconfirmed": "{}"' "$preferences" || echo "unconfirmed"
}

cat >"$work/play" <<'SCRIPT'
home
repeat 3
    tap hardButton
    seconds 1
    tap "Pouch of Gems"
    tap buyButton
    wait RewardPopup
    tap claimButton
    home
end
SCRIPT

drive "server advanced" home >/dev/null
start=$(gems)
before=$(date +%s%3N)
"$bin/vantel-drive" --data-dir "$work/data" "$work/play" >/dev/null
length=$(($(date +%s%3N) - before))
[ "$(paid)" = 3 ] || fail "the store was left holding a purchase: $(paid)"
per_purchase=$((($(gems) - start) / 3))
((per_purchase > 0)) || fail "three purchases brought no gems"

for ((round = 1; round <= ${KILLS:-3}; round++)); do
    delay=$((SRANDOM % length + 1))
    status=0
    timeout --foreground -s KILL "$((delay / 1000)).$(printf %03d $((delay % 1000)))" \
        "$bin/vantel-drive" --data-dir "$work/data" "$work/play" >/dev/null 2>"$work/log" || status=$?
    [[ $status =~ ^(0|124|137)$ ]] || fail "the game ended by itself with status $status: $(cat "$work/log")"

    now=$(gems)
    read -r -d '' taken < <(paid) || true
    [[ $taken =~ ^[0-9]+$ ]] || fail "a purchase is still unconfirmed after a start: $taken"
    echo "after $delay ms: status $status, $taken purchases, $now gems"
    ((now == start + taken * per_purchase)) || fail "$taken purchases paid for, but the gems went from $start to $now"
done
