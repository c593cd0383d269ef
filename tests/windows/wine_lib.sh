# Sourced by the end-to-end tests of the Windows build under Wine ($1,
# wine_run.sh; $2, e2e_pictures; $3, the scripted driver of the Linux build;
# WINE_GAME and WINEPREFIX in the environment): the game's desktop tests'
# helpers, with the game started in the test's own start folder.
[ -f "${WINEPREFIX:-}/system.reg" ] ||
  { echo "FAIL: no Wine prefix at ${WINEPREFIX:-} (scripts/wine_prefix.sh)" >&2; exit 1; }
# Full paths: the test runs in a start folder of its own.
DRIVER=$(realpath "$3")
set -- "$(realpath "$1")" "$(realpath "$2")"
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/game_lib.sh"
START="$WORK/start"
mkdir -p "$START"
cd "$START"

# wait_window TITLE [SECONDS]: the id of a window of Wine named TITLE (the
# whole name), given the keyboard focus, since no window manager does; in
# $WINDOW.
wait_window() {
  for _ in $(seq $((${2:-10} * 10))); do
    WINDOW=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$WINDOW" ]; then
      xdotool windowfocus --sync "$WINDOW" 2>/dev/null && return 0
    fi
    sleep 0.1
  done
  fail "no window \"$1\" showed"
}

# wait_gone TITLE [SECONDS]: until no window is named TITLE.
wait_gone() {
  for _ in $(seq $((${2:-10} * 10))); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window \"$1\" stayed"
}

# menu_file KEY: the popup menu opened by F1, its File submenu, and the item
# of that access letter.
menu_file() {
  xdotool key F1
  sleep 0.3
  xdotool key Down
  sleep 0.2
  xdotool key Right
  sleep 0.2
  xdotool key "$1"
}

# wait_dealt [SECONDS]: until a deal or a draw has turned the cards to
# their backs and then shown all five faces again.
wait_dealt() {
  local faces backs=0
  for _ in $(seq $((${1:-5} * 10))); do
    screen
    faces=0
    for c in $(cards); do [ "$c" -ge 0 ] && faces=$((faces + 1)); done
    [ "$faces" -lt 5 ] && backs=1
    [ "$backs" = 1 ] && [ "$faces" = 5 ] && return 0
    sleep 0.05
  done
  fail "no deal showed its five faces"
}

# quit_with_yes: Escape, the quit question answered Yes with Return, and
# the game's exit code 0.
quit_with_yes() {
  xdotool key Escape
  wait_window "Attention..."
  xdotool key Return
  wait_exit "$GAME"
  [ "$CODE" = 0 ] || fail "Yes to the quit question ended the game with $CODE"
}

# map_letters "KEYSYM SHIFTED" ...: puts those letters on keys of their own
# before Wine reads the keyboard, for xdotool to type them: a key that
# xdotool maps only while it types does not reach Wine.
map_letters() {
  local free_keys k=0 pair
  free_keys=($(xmodmap -pke | awk 'NF == 3 { print $2 }'))
  for pair in "$@"; do
    xmodmap -e "keycode ${free_keys[$k]} = $pair"
    k=$((k + 1))
  done
}

# save_as NAME BYTES [FILE]: Save As, NAME typed and Return; then FILE
# (NAME.dmr unless given) in the start folder holds the bytes of the file
# BYTES.
save_as() {
  local file=${3:-$1.dmr}
  menu_file a
  wait_window "Save As"
  xdotool type "$1"
  xdotool key Return
  wait_gone "Save As"
  for _ in $(seq 50); do [ -s "$START/$file" ] && break; sleep 0.1; done
  cmp "$START/$file" "$2" ||
    fail "Save As \"$1\" did not write $file with the bytes of $2: $(ls "$START")"
}

# open_after_hand NAME: a hand, then Open of NAME.dmr (No to saving first)
# brings the new game's table back.
open_after_hand() {
  click_button 1
  wait_dealt 5
  table_is_new_game && fail "the deal did not change the table"
  menu_file o
  wait_window "Attention..."
  xdotool key n
  wait_window "Open"
  xdotool type "$1.dmr"
  xdotool key Return
  wait_gone "Open"
  wait_new_game_table 5
}

# linux_new_game: what the Linux build writes for the new game (the Save
# command, no dialog), in $WORK/linux/Untitled.dmr.
linux_new_game() {
  mkdir -p "$WORK/linux"
  printf 'wait 6500\ncommand 40030\nwait 100\n' >"$WORK/save.txt"
  # The driver ends with code 3 when its script is spent.
  "$DRIVER" --start-dir "$WORK/linux" --out "$WORK/linux" "$WORK/save.txt" >/dev/null || true
  [ "$(stat -c %s "$WORK/linux/Untitled.dmr")" = 304 ] || fail "the Linux build saved no game"
}
