# Every scenario relies on the driver: it must notice a failure, and repeat a run.
source "$(dirname "$0")/common.sh"

drive() {
    printf '%s\n' "server advanced" home "$@" | "$bin/vantel-drive" --seed 7 -
}

refuses "-:3: expect Nonsense: no such text" drive "expect Nonsense"
refuses "it is covered by" drive "tap profileButton" "wait ChangeNameWindow" "tap changeNameButton"
refuses "it is disabled" drive "tap profileButton" "tap sendButton"
refuses "did not expect this error" drive "server notice error" "frames 5"

play=("monkey 60" dump "server state")
[ "$(drive "${play[@]}" | grep -v authId | sed 's/"auth_id":"[^"]*"//')" = "$(drive "${play[@]}" | grep -v authId | sed 's/"auth_id":"[^"]*"//')" ] || fail "one seed gave two runs"
