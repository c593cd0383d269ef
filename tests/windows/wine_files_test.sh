# The Windows build under Wine saves through the common Save As dialog (its
# name, filter and folder as asked) the same 304 bytes as the Linux build
# saves for the new game, and opens that file again through the Open dialog
# after a hand: the new game's table is back, pixel for pixel.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
linux_new_game
start_game game 50
save_as wine "$WORK/linux/Untitled.dmr"
open_after_hand wine
quit_with_yes
