# Sourced by the running-copy marker's tests after desktop_lib.sh: the
# socket's name in a runtime folder, and a pair of starts.
socket_name="Desktop Probe.$DISPLAY"
# run_pair NAME: a first copy comes up, a second start finds it and exits
# 0; then the first is ended.
run_pair() {
  start "$1" 20
  local first=$LAST
  wait_line "$1" "^ready" 5
  start "$1-second" 10
  wait_exit "$LAST"
  [ "$CODE" = 0 ] || fail "$1: the second start ended with $CODE"
  grep -q "^second copy$" "$WORK/$1-second.out" || fail "$1: the second start did not find the first"
  kill -TERM "$first"
  wait_exit "$first"
}
