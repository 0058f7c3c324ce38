# An account is linked on one device and restored on another, both playing on one server of its own process.
source "$(dirname "$0")/common.sh"

sed 's/"isIntroEnabled": true/"isIntroEnabled": false/' "$bin/../share/vantel/assets/content/model.json" >"$work/content.json"
"$bin/vantel-server" --port 0 --http-port 0 --data-dir "$work/server" --content "$work/content.json" >"$work/greeting" &
eventually grep -q http "$work/greeting"
read -r port url < <(sed -E 's/.* port ([0-9]+) .* (http.*)/\1 \2/' "$work/greeting")

# device NAME COMMAND...
device() {
    printf '%s\n' "${@:2}" | "$bin/vantel-drive" --server "127.0.0.1:$port" --http-url "$url" --data-dir "$work/$1" -
}

device old home "tap settingsButton" "tap changeNameButton" "type Old Hand" "tap sendButton" "tap signInButton" "expect DISCONNECT"
device new home "expect-no Old Hand" "tap settingsButton" "tap signInButton" "seconds 1" "tap backButton" \
    "wait AccountConflictWindow" "expect Old Hand" "tap remoteAccount/chooseButton" "wait SplashScreen" home "expect Old Hand"
device new home "expect Old Hand"
