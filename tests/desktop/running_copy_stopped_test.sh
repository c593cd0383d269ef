# The running-copy check never hangs a start: a first copy stopped with
# SIGSTOP cannot answer, so each later start goes on as the only copy after
# a short wait. The same display under two spellings is one display.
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
for n in 1 2 3 4 5 6 7; do
  start "late$n" 20
  wait_line "late$n" "^ready" 10
done
kill -CONT "$(child_of "$first")"
