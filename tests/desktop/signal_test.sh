# SIGTERM and SIGINT end the program through its close message, exit code 0.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
for signal in TERM INT; do
  start "$signal" 30
  wait_line "$signal" "^ready"
  pid=$(child_of "$LAST")
  kill -"$signal" "$pid"
  wait_exit "$LAST"
  [ "$CODE" = 0 ] || fail "SIG$signal ended with $CODE"
  grep -q "^close$" "$WORK/$signal.out" || fail "SIG$signal did not close the window"
done
