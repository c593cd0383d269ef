# The primary monitor's changes with no window manager, where the game alone
# moves its window onto the new primary.
BARE=1
source "$(dirname "$0")/game_monitors_change_test.sh"
