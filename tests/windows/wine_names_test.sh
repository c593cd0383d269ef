# The Windows build under Wine, whose ANSI code page is 1252 here, with names
# outside it: copied into a folder of Cyrillic letters and started in
# another, it finds its help file beside it; Save As of a Cyrillic name
# writes a file of that name with the same 304 bytes as the Linux build
# saves for the new game, and Open brings it back after a hand.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
map_letters "Cyrillic_i Cyrillic_I" "Cyrillic_ghe Cyrillic_GHE" "Cyrillic_er Cyrillic_ER" \
  "Cyrillic_a Cyrillic_A"
linux_new_game
installed="$WORK/Игры/Покер"
mkdir -p "$installed"
cp "$WINE_GAME" "$(dirname "$WINE_GAME")/Dustmoor_se.HLP" "$installed/"
export WINE_GAME="$installed/$(basename "$WINE_GAME")"
START="$WORK/Документы/Покер"
mkdir -p "$START"
cd "$START"
start_game game 55

# Help... (third from the bottom of the menu) shows the help file, not the
# box that says it cannot be found.
xdotool key F1
sleep 0.3
xdotool key Up Up Up Return
sleep 1.5
xdotool search --name '^Help$' >/dev/null 2>&1 && fail "Help... did not find the help file"
screen
table_is_new_game && fail "Help... showed nothing"
xdotool key Escape
wait_new_game_table 5

save_as Игра "$WORK/linux/Untitled.dmr"
open_after_hand Игра
quit_with_yes
