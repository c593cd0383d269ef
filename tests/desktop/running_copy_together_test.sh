# Two starts at once make one copy: the later one's request waits for the
# first copy's listener, which starts only once its display is up, and is
# answered within the second start's limit, so it exits without a window.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
start one 40
one=$LAST
start two 40
two=$LAST
within 20 grep -q "^second copy$" "$WORK/one.out" "$WORK/two.out" ||
  fail "neither start found the other"
if grep -q "^second copy$" "$WORK/one.out"; then later=$one first=two; else later=$two first=one; fi
wait_exit "$later"
[ "$CODE" = 0 ] || fail "the later copy ended with $CODE"
wait_line "$first" "^ready"
[ "$(xwininfo -root -children | grep -c '"Desktop Probe"')" = 1 ] || fail "two windows"
