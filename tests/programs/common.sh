# Shared by the tests that run whole programs. Each is given the folder that holds them.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command must end with an error status and say that text.
refuses() {
    local output
    if output=$("${@:2}" 2>&1); then fail "succeeded: ${*:2}"; fi
    grep -qF -- "$1" <<<"$output" || fail "${*:2} did not say \"$1\" but: $output"
}

# eventually COMMAND...: tries for two minutes.
eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.2
    done
    fail "never came true: $*"
}
