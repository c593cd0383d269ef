# The marker's socket file goes at a clean exit, and one a killed copy left
# is taken over by the next start; a runtime folder the group
# may enter holds none; one of ours without write permission leaves the
# abstract name, where a second start still finds the first.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
source "$(dirname "$0")/running_copy_lib.sh"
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
# A copy killed outright leaves its socket: the next start takes it over
# and holds it, so that a start after that one still finds a copy.
start killed 20
killed=$LAST
wait_line killed "^ready" 5
kill -KILL "$(child_of "$killed")"
wait_exit "$killed"
[ -S "$WORK/run-own/$socket_name" ] || fail "the killed copy left no socket"
run_pair takeover
[ -z "$(ls -A "$WORK/run-own")" ] || fail "the socket taken over was left: $(ls -A "$WORK/run-own")"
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
