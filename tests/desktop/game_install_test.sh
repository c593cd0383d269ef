# `cmake --install` lays the game out under a prefix: the programs in games/
# (as Debian puts games), their manual pages, the help file, the desktop
# entry, the AppStream metadata and the icons. The installed game runs from
# any directory and finds its help file: with the file, Help... shows a page
# that is not what the game shows without it.
source "$(dirname "$0")/game_lib.sh"
BUILD=$3
prefix="$WORK/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/install.log" || fail "install failed"
for f in games/tallowmere-poker games/tallowmere-advisor share/tallowmere-poker/Dustmoor_se.HLP \
  share/man/man6/tallowmere-poker.6.gz share/man/man6/tallowmere-advisor.6.gz \
  share/applications/net.tallowmere.poker.desktop share/metainfo/net.tallowmere.poker.metainfo.xml \
  share/icons/hicolor/16x16/apps/tallowmere-poker.png share/icons/hicolor/32x32/apps/tallowmere-poker.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
exec_name=$(sed -n 's/^Exec=//p' "$prefix/share/applications/net.tallowmere.poker.desktop")
[ -x "$prefix/games/$exec_name" ] || fail "the desktop entry starts $exec_name, which is not installed"
[ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/32x32/apps/tallowmere-poker.png")" = 32x32 ] ||
  fail "the 32 x 32 icon is not 32 x 32"
[ ! -e "$prefix/bin" ] || fail "bin/ is installed: $(ls "$prefix/bin")"
PROGRAM="$prefix/games/tallowmere-poker"
start_xvfb 1024 768
use_desktop 1024 768 1

# help_screen NAME: the installed game, started in /, asked for help by F1,
# Help... (third from the bottom of the menu) and Enter; the screen then is
# kept as $WORK/NAME.bmp and the game ended.
help_screen() {
  cd /
  start_game "$1" 40
  xdotool mousemove 300 300 key F1
  sleep 0.5
  xdotool key Up Up Up Return
  sleep 1
  screen
  cp "$WORK/screen.bmp" "$WORK/$1.bmp"
  kill -TERM "$(child_of "$GAME")"
  wait_exit "$GAME"
}
help_screen found
mv "$prefix/share/tallowmere-poker/Dustmoor_se.HLP" "$WORK/moved.HLP"
help_screen missing
[ "$(compare -metric AE "$WORK/found.bmp" "$WORK/missing.bmp" null: 2>&1)" != 0 ] ||
  fail "Help... shows the same with and without the help file"
convert "$WORK/found.bmp" -crop "${SET}x600+$ORIGIN_X+$ORIGIN_Y" +repage "$WORK/table.png"
[ "$(compare -metric AE "$WORK/table.png" "$PICS/table_$SET.png" null: 2>&1)" != 0 ] ||
  fail "Help... showed nothing"
