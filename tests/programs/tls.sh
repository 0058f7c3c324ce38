# The game plays on a server that speaks only TLS: the content and the texts come over HTTPS from a download server
# that has one of the configured keys, and one with another key is refused, which the server-error panel tells.
source "$(dirname "$0")/common.sh"
bin=$(cd "$bin" && pwd)
cd "$work"

openssl req -x509 -newkey rsa:2048 -nodes -keyout root.key -out root.pem -days 2 -subj "/CN=Test Root" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >server.ext
openssl x509 -req -in server.csr -CA root.pem -CAkey root.key -CAcreateserial -days 2 -extfile server.ext \
    -out server.pem 2>/dev/null
openssl x509 -in server.pem -noout -pubkey | openssl rsa -pubin -RSAPublicKey_out -outform DER -out key.der 2>/dev/null
key=$(od -An -tx1 -v key.der | tr -d ' \n' | tr a-f A-F)
pin=$(sha256sum key.der | cut -d' ' -f1)
[ ${#key} = 540 ] || fail "the server's key is not a 2048-bit RSA key: $key"

"$bin/vantel-server" --port 0 --http-port 0 --data-dir "$work/server" --cert server.pem --key server.key >server.log &
eventually grep -q "^Serving" server.log
port=$(sed -n 's/^Serving the game on port \([0-9]*\) .*/\1/p' server.log)
url=$(sed -n 's/.* its content at \(https:[^ ]*\)$/\1/p' server.log)
if [ -z "$port" ] || [ -z "$url" ]; then fail "the server did not say where it serves TLS: $(cat server.log)"; fi

# config KEY: a settings file for that server whose download server must have KEY.
config() {
    printf '{"servers": {"mine": {"host": "127.0.0.1", "port": %s, "path": "/", "encrypted": true, "pins": ["%s"],
        "httpUrl": "%s", "publicKeys": ["%s"]}}}\n' "$port" "$pin" "$url" "$1"
}
config "$key" >right.json
config "00${key:2}" >wrong.json
export SSL_CERT_FILE=$work/root.pem

printf '%s\n' home "expect HUNT" | "$bin/vantel-drive" --config-file right.json --config mine --data-dir "$work/a" - ||
    fail "the game did not come home over TLS"
printf '%s\n' "expect-error Can not load content: " "seconds 8" "expect WE LOST THE TRAIL" "expect-no HUNT" |
    "$bin/vantel-drive" --config-file wrong.json --config mine --data-dir "$work/b" - ||
    fail "a download server with another key was not refused, or the server-error panel did not show"
