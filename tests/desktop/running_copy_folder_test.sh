# The runtime folder is ours but cannot hold the marker's socket (something
# else at its name, or no write permission): the copies meet on the
# abstract name instead, so that a second start still brings the first
# forward and exits 0, and what was at the name is left as it was. A folder
# the group may enter holds no marker. At a clean exit the socket file goes.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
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
for kind in file folder fifo dangling; do
  run=$WORK/run-$kind
  mkdir -m 0700 "$run"
  case $kind in
    file) echo keep >"$run/$socket_name" ;;
    folder) mkdir "$run/$socket_name" ;;
    fifo) mkfifo "$run/$socket_name" ;;
    dangling) ln -s "$WORK/nowhere" "$run/$socket_name" ;;
  esac
  before=$(ls -l "$run")
  export XDG_RUNTIME_DIR=$run
  run_pair "$kind"
  [ "$(ls -l "$run")" = "$before" ] || fail "$kind: the runtime folder changed"
done
[ "$(cat "$WORK/run-file/$socket_name")" = keep ] || fail "the file at the socket's name changed"
# Our folder, mode 0700: the socket is there while the copy runs and gone
# after a clean exit.
mkdir -m 0700 "$WORK/run-own"
export XDG_RUNTIME_DIR=$WORK/run-own
start own 20
wait_line own "^ready" 5
[ -S "$WORK/run-own/$socket_name" ] || fail "no socket in the runtime folder"
kill -TERM "$LAST"
wait_exit "$LAST"
[ -z "$(ls -A "$WORK/run-own")" ] || fail "the socket was left after a clean exit: $(ls -A "$WORK/run-own")"
# A folder the group may enter is not ours alone.
mkdir -m 0750 "$WORK/run-group"
export XDG_RUNTIME_DIR=$WORK/run-group
start group 20
wait_line group "^ready" 5
[ -z "$(ls -A "$WORK/run-group")" ] || fail "a marker in the group's runtime folder"
kill -TERM "$LAST"
wait_exit "$LAST"
run_pair group
# A folder of ours without write permission, for a user root's power over
# permissions does not reach: the probe runs as another user there.
if [ "$(id -u)" = 0 ]; then
  mkdir -m 0700 "$WORK/run-locked" "$WORK/other-home"
  chown 65534:65534 "$WORK/run-locked" "$WORK/other-home"
  chmod 0500 "$WORK/run-locked"
  chmod 0755 "$WORK"
  PROBE=$PROGRAM
  PROGRAM=$WORK/as-other.sh
  printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups env XDG_RUNTIME_DIR=%s HOME=%s XDG_CONFIG_HOME=%s "%s"\n' \
    "$WORK/run-locked" "$WORK/other-home" "$WORK/other-home" "$PROBE" >"$PROGRAM"
  chmod 0755 "$PROGRAM"
  run_pair locked
  [ -z "$(ls -A "$WORK/run-locked")" ] || fail "something was made in the locked folder"
fi
