# Every system file that the build and the game use belongs to a package of cmake/packages.txt or to one that such a
# package needs, so that a fresh machine given only that list can build, test and play.
source "$(dirname "$0")/common.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$bin/.." && pwd)
command -v dpkg-query >/dev/null || { echo "not Debian: nothing to prove"; exit 0; }

# The listed packages and all that they need, recursively.
mapfile -t listed < <(sed -e '/^#/d' -e 's/^test: //' "$root/cmake/packages.txt")
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
    "${listed[@]}" 2>/dev/null | sed -nE 's/^([a-z0-9][^ :]*)(:[a-z0-9]+)?$/\1/p' | sort -u >"$work/closure"
[ -s "$work/closure" ] || fail "apt-cache gave no dependencies"

# What is used: the headers of every compiled file, the libraries of every program, the data that the game opens, and
# the tools of the build and of its tests.
{
    ninja -C "$build" -t deps 2>/dev/null | sed -nE 's#^ +(/usr/[^ ]+)$#\1#p'
    for program in "$bin"/*; do ldd "$program" 2>/dev/null | sed -nE 's#.* => (/[^ ]+) .*#\1#p'; done
    find /usr/share/fonts/truetype/roboto /usr/share/iso-flags-png-320x240 -type f
    ls /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    for tool in clang++-16 cmake ninja ccache mold pkg-config protoc clang-format-16 Xvfb xdotool xmessage openssl; do
        command -v "$tool" || fail "$tool is not installed"
    done
} | xargs -r readlink -f | sort -u >"$work/used"
[ -s "$work/used" ] || fail "found no used files in $build"

# Which package owns each file. Files that no package owns (generated, or the project's own) are not asked about.
{ xargs -r dpkg-query -S <"$work/used" 2>/dev/null || true; } | sed -nE 's/^([^:,]+)(:[a-z0-9]+)?(, [^:]+)*: .*/\1/p' |
    sort -u >"$work/owners"
[ -s "$work/owners" ] || fail "dpkg owns none of the used files"

missing=$(comm -23 "$work/owners" "$work/closure")
[ -z "$missing" ] || fail "used, but neither listed nor needed by a listed package: $(echo $missing)"
echo "$(wc -l <"$work/used") files of $(wc -l <"$work/owners") packages, all within the list"
