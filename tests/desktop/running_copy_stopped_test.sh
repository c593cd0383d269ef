# The running-copy check never hangs a start: a first copy stopped with
# SIGSTOP cannot answer, so each later start goes on as the only copy after
# a short wait, not much longer than a start that meets no copy. The same
# display under two spellings is one display.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
number=${DISPLAY#:}
start first 40
first=$LAST
wait_line first "^ready"
# ":N.0" and "unix:N" name the display of ":N": the copy there is found.
for spelling in ":$number.0" "unix:$number" "unix:$number.0"; do
  DISPLAY=$spelling start other 10
  wait_exit "$LAST"
  grep -q "^second copy$" "$WORK/other.out" || fail "$spelling is taken for another display"
done
# "localhost:N" is reached over TCP, another way to another server: not the
# same display (the check comes before the display is opened, which fails).
DISPLAY=localhost:$number start other 10
wait_exit "$LAST"
grep -q "^second copy$" "$WORK/other.out" && fail "localhost:$number is taken for :$number"
kill -STOP "$(child_of "$first")"
# More starts than the stopped copy's backlog holds: each one comes up.
late=999999
for n in 1 2 3 4 5 6 7; do
  begun=$(now_ms)
  start "late$n" 20
  wait_line "late$n" "^ready" 10
  took=$(($(now_ms) - begun))
  [ "$took" -lt "$late" ] && late=$took
done
# The wait for the stopped copy is short (500 ms): the fastest start that
# met it came up less than a second after the fastest of starts that meet
# no copy (each in a runtime folder of its own), the best of several of
# each so that a busy machine weighs on both alike.
alone=999999
for n in 1 2 3; do
  mkdir -m 0700 "$WORK/alone$n"
  begun=$(now_ms)
  XDG_RUNTIME_DIR=$WORK/alone$n start "alone$n" 20
  wait_line "alone$n" "^ready" 10
  took=$(($(now_ms) - begun))
  [ "$took" -lt "$alone" ] && alone=$took
done
[ $((late - alone)) -lt 1000 ] ||
  fail "a start waited $late ms for the stopped copy, one alone $alone ms"
kill -CONT "$(child_of "$first")"
