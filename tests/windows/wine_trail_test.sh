# The Windows build under Wine: Save As of a name that ends in a dot writes
# it with the default extension, as a name without one, so that the name
# chosen is the file's (Windows would drop the dot, and the filter then
# hide the file).
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
linux_new_game
start_game game 50
save_as trail. "$WORK/linux/Untitled.dmr" trail.dmr
[ ! -e "$START/trail" ] || fail "Save As trail. wrote trail as well"
quit_with_yes
