# The game's command line: --help and --version answer on standard output
# and exit 0, without a display and on one, before anything starts (no
# preferences file is written); every other argument is ignored, so that
# with them the game still says there is no display, and on a display starts
# as it always does.
source "$(dirname "$0")/game_lib.sh"
LAUNCHER=(%f %U Untitled.dmr --fullscreen -h)

# answer NAME PATTERN ARGS...: the game answers with exit code 0, its first
# line matching PATTERN, nothing on standard error and no settings written.
answer() {
  local name=$1 pattern=$2 code=0
  shift 2
  timeout -k 2 20 "$PROGRAM" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" || code=$?
  [ "$code" = 0 ] || fail "$name: exit code $code"
  head -n 1 "$WORK/$name.out" | grep -Eq -- "$pattern" || fail "$name: the answer"
  [ ! -s "$WORK/$name.err" ] || fail "$name: standard error"
  [ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || fail "$name: settings written: $(ls -A "$XDG_CONFIG_HOME")"
}
# answer_all WHERE: every answer, the launcher's arguments around it too.
answer_all() {
  answer "$1_help" '^Usage: tallowmere-poker \[--help \| --version\]$' --help
  grep -q -- '--version' "$WORK/$1_help.out" || fail "the help leaves --version out"
  answer "$1_version" '^tallowmere-poker [0-9]+\.[0-9]+\.[0-9]+$' --version
  [ "$(wc -l <"$WORK/$1_version.out")" = 1 ] || fail "--version is more than a line"
  answer "$1_launched" '^Usage: ' "${LAUNCHER[@]}" --help
}

unset DISPLAY WAYLAND_DISPLAY
answer_all no_display
code=0
timeout -k 2 20 "$PROGRAM" "${LAUNCHER[@]}" >"$WORK/ignored.out" 2>"$WORK/ignored.err" || code=$?
[ "$code" = 1 ] || fail "with a launcher's arguments and no display: exit code $code"
grep -q "no display found" "$WORK/ignored.err" || fail "with a launcher's arguments: no message"

start_xvfb 1024 768
use_desktop 1024 768 1
answer_all display
start_game launched 40 "${LAUNCHER[@]}"
kill -TERM "$(child_of "$GAME")"
wait_exit "$GAME"
[ "$CODE" = 0 ] || fail "SIGTERM ended the game started with arguments with $CODE"
