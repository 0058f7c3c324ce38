# What cannot work is said in one sentence, with an error status.
source "$(dirname "$0")/common.sh"
game=("$bin/vantel" --data-dir "$work/data")

"$bin/vantel" --version | grep -q '^Vantel [0-9]'
"$bin/vantel-server" --version | grep -q '^vantel-server [0-9]'
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"
# Also where no library may be tried that would print a complaint of its own beside it.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "${game[@]}" 2>&1) && fail "it started"
[ "$(wc -l <<<"$said")" = 1 ] || fail "more than the one sentence: $said"
refuses "has no host" "${game[@]}" --config production
echo '{"minigames": "shake"}' >"$work/settings.json"
refuses 'cannot be used: there is no section "minigames"' "${game[@]}" --config-file "$work/settings.json"
refuses "usage: vantel-watch" "$bin/vantel-watch" --help

# A flag that names nothing there is, or lies outside its range, is refused in one line with status 2, before the
# program starts anything: the server would otherwise still be listening when the timeout ends it.
content="$(dirname "$0")/../../assets/content/model.json"
touch "$work/empty.pem"
while IFS='|' read -r program flags said; do
    [ -n "$program" ] || continue
    read -ra flags <<<"$flags"
    said=$(sed 's/^ *//; s/ *$//' <<<"$said")
    status=0
    timeout 60 "$bin/${program// /}" "${flags[@]}" >"$work/out" 2>"$work/err" || status=$?
    [ $status = 2 ] || fail "${program// /} ${flags[*]} ended with $status: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "${program// /} ${flags[*]} said more than one line: $(cat "$work/err")"
    grep -qF -- "$said" "$work/err" || fail "${program// /} ${flags[*]} did not say \"$said\" but: $(cat "$work/err")"
done <<TABLE
vantel        | --size 10x10                                     | like 1280x720, each side from 64 to 8192
vantel        | --size large                                     | like 1280x720, each side from 64 to 8192
vantel        | --config elsewhere                               | no server "elsewhere": the settings name production, main-dev, local
vantel        | --config-file $work/missing.json                 | --config-file: File does not exist
vantel        | --server 127.0.0.1 --http-url http://127.0.0.1/  | like 127.0.0.1:8300, with a port from 1 to 65535
vantel        | --server 127.0.0.1:70000 --http-url http://a/    | like 127.0.0.1:8300, with a port from 1 to 65535
vantel        | --server 127.0.0.1:1                             | --server requires --http-url
vantel        | --server 127.0.0.1:1 --http-url nowhere          | like http://127.0.0.1:8305/
vantel        | --speed 2                                        | --speed
vantel-server | --minigame nope --port 0 --http-port 0 --data-dir $work/server | There is no minigame "nope": the content has follow, pendulum, shake, balance, manual_multi.
vantel-server | --port 70000                                     | --port: Value 70000 not in range 0 to 65535
vantel-server | --http-port -1                                   | --http-port: Value -1 not in range 0 to 65535
vantel-server | --listen somewhere                               | like 127.0.0.1 or ::1
vantel-server | --content $work/missing.json                     | --content: File does not exist
vantel-server | --cert $work/missing.pem --key $work/empty.pem   | --cert: File does not exist
vantel-server | --cert $work/empty.pem                           | --cert requires --key
vantel-server | --seed many                                      | --seed: Value many not in range 0 to 4294967295
vantel-drive  | $work/missing.drive                              | File does not exist
vantel-drive  | --seed -1 -                                      | --seed: Value -1 not in range 0 to 4294967295
vantel-drive  | --size 64x8193 -                                 | like 1280x720, each side from 64 to 8192
vantel-drive  | --config elsewhere -                             | no server "elsewhere"
TABLE

# And the good values still start.
"$bin/vantel-server" --port 0 --http-port 0 --listen 127.0.0.1 --minigame shake --content "$content" --seed 5 \
    --data-dir "$work/server" >"$work/serving" &
eventually grep -q "^Serving the game on port" "$work/serving"
kill -TERM $!
wait $! || fail "the server ended badly"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 10 "$bin/vantel" --size 800x600 --config local \
    --data-dir "$work/game" 2>"$work/err" || [ $? = 124 ] || fail "the game did not take good flags: $(cat "$work/err")"
echo "frames 1" | "$bin/vantel-drive" --seed 4294967295 --size 800x600 --config local --data-dir "$work/drive" - ||
    fail "the driver did not take good flags"
