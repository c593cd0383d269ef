# The Windows build under Wine, started in a folder with an accented name
# (as a user José's Documents): Save As of `café` writes café.dmr, not its
# UTF-8 bytes read as the ANSI code page, with the same 304 bytes as the
# Linux build saves for the new game, and Open brings it back after a hand.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
map_letters "eacute Eacute"
linux_new_game
START="$WORK/José/Documents"
mkdir -p "$START"
cd "$START"
start_game game 50
save_as café "$WORK/linux/Untitled.dmr"
open_after_hand café
quit_with_yes
