# Shared by ./play and ./test: installs the missing packages and builds a preset.

# install_packages [test]
install_packages() {
    local wanted missing=() package
    if [ "${1:-}" = test ]; then
        wanted=$(sed -e '/^#/d' -e 's/^test: //' cmake/packages.txt)
    else
        wanted=$(sed -e '/^#/d' -e '/^test: /d' cmake/packages.txt)
    fi
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what cmake/packages.txt lists." >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTIONS]: quiet unless it fails.
configure() {
    local output
    output=$(cmake --preset "$@" 2>&1) || { echo "$output" >&2; return 1; }
}
