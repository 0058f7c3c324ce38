# What cannot work is said in one sentence, with an error status.
source "$(dirname "$0")/common.sh"
game=("$bin/vantel" --data-dir "$work/data")

"$bin/vantel" --version | grep -q '^Vantel [0-9]'
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"
# Also where no library may be tried that would print a complaint of its own beside it.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${game[@]}" 2>&1) && fail "it started"
[ "$(wc -l <<<"$said")" = 1 ] || fail "more than the one sentence: $said"
refuses "has no host" "${game[@]}" --config production
refuses 'no server "elsewhere"' "${game[@]}" --config elsewhere
refuses "requires --http-url" "${game[@]}" --server 127.0.0.1:1
refuses "like 1280x720" "${game[@]}" --size large
refuses "cannot be used" "${game[@]}" --config-file "$work/missing.json"
