# The Debian package as `cpack -G DEB` makes it from the build folder ($1):
# lintian reports nothing on it; its version is its changelog's, its manual
# pages' and its AppStream metadata's; the programs are in /usr/games, each
# with its manual page, which man renders without a warning and which names
# every option of the program's --help; the game unpacked from it answers
# --version without a display.
set -euo pipefail
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
debs=("$WORK"/out/*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "not one package: ${debs[*]}"
deb=${debs[0]}

# Lintian runs as root here too, and says so on standard error.
lintian --fail-on error,warning "$deb" >"$WORK/lintian.out" 2>"$WORK/lintian.err" ||
  { cat "$WORK/lintian.out" "$WORK/lintian.err" >&2; fail "lintian failed"; }
[ ! -s "$WORK/lintian.out" ] || { cat "$WORK/lintian.out" >&2; fail "lintian reports hints"; }

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
gunzip -c "$root/usr/share/doc/tallowmere-poker/changelog.Debian.gz" >"$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$version" ] ||
  fail "the package is $version, its changelog's first entry is not"

for program in tallowmere-poker tallowmere-advisor; do
  [ -x "$root/usr/games/$program" ] || fail "$program is not in /usr/games"
  page="$root/usr/share/man/man6/$program.6.gz"
  [ -f "$page" ] || fail "no manual page for $program"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" >"$WORK/page.raw" \
    2>"$WORK/page.err" || fail "man cannot render $program.6"
  col -b <"$WORK/page.raw" >"$WORK/page.txt"
  [ ! -s "$WORK/page.err" ] || { cat "$WORK/page.err" >&2; fail "man warns on $program.6"; }
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" "SEE ALSO"; do
    grep -q "^$section\$" "$WORK/page.txt" || fail "$program.6 has no $section"
  done
  zcat "$page" | grep -q "^\.TH .* \"Tallowmere Poker ${version%-*}\"" ||
    fail "$program.6 is not of version ${version%-*}"
  env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/$program" --help >"$WORK/help.txt" ||
    fail "$program --help exits $?"
  for option in $(grep -Eo -- '--[a-z]+' "$WORK/help.txt" | sort -u); do
    grep -q -- "$option" "$WORK/page.txt" || fail "$program.6 leaves out $option"
  done
done
grep -q "<release version=\"${version%-*}\"" "$root/usr/share/metainfo/net.tallowmere.poker.metainfo.xml" ||
  fail "the AppStream metadata has no release ${version%-*}"
[ -z "$(ls "$root/usr/bin" 2>/dev/null)" ] || fail "programs in /usr/bin: $(ls "$root/usr/bin")"
[ -f "$root/usr/share/tallowmere-poker/Dustmoor_se.HLP" ] || fail "no help file"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/tallowmere-poker" --version) ||
  fail "--version exits $?"
[ "$answer" = "tallowmere-poker ${version%-*}" ] || fail "--version says \"$answer\", the package is $version"
