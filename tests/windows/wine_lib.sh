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
