# Another local user cannot lock the game out nor pass for its first copy:
# a process of another user that holds the marker's abstract name with a
# full backlog neither hangs a start nor counts as a running copy. With a
# runtime folder of our own ($XDG_RUNTIME_DIR, mode 0700) the marker is a
# socket there, out of other users' reach, and a second start still finds
# the first copy; a runtime folder that others may enter or that is not
# ours is not used.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
source "$(dirname "$0")/running_copy_lib.sh"
[ "$(id -u)" = 0 ] || { echo "SKIP: another user needs root"; exit 0; }
# squat NAME MODE: user 65534 binds the abstract NAME; "full" fills its
# backlog and never accepts, "answer" accepts each connection and answers
# as a running copy would. Its pid is in $SQUATTER.
squat() {
  timeout -k 1 40 setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c '
import socket, sys, time
address = b"\0" + sys.argv[1].encode()
server = socket.socket(socket.AF_UNIX)
server.bind(address)
server.listen(0 if sys.argv[2] == "full" else 8)
waiting = []
if sys.argv[2] == "full":
    for _ in range(4):
        client = socket.socket(socket.AF_UNIX)
        client.setblocking(False)
        try:
            client.connect(address)
        except BlockingIOError:
            pass
        waiting.append(client)
print("ready", flush=True)
while sys.argv[2] == "answer":
    client, _ = server.accept()
    try:
        client.recv(16)
        client.sendall(b"ok\n")
    except OSError:
        pass
    client.close()
time.sleep(60)
' "$1" "$2" >"$WORK/squat-$2.out" 2>"$WORK/squat-$2.err" &
  SQUATTER=$!
  STARTED+=($SQUATTER)
  wait_line "squat-$2" "^ready"
}
name="Desktop Probe/$(id -u)/$DISPLAY"
# No runtime folder, the abstract name held by another user who answers:
# not our copy, so this start runs alone.
unset XDG_RUNTIME_DIR
squat "$name" answer
start answered 20
wait_line answered "^ready" 5
kill -TERM "$LAST"
wait_exit "$LAST"
kill -TERM "$SQUATTER"
wait_exit "$SQUATTER"
squat "$name" full
# No runtime folder, the name held with a full backlog: this start runs
# alone, and soon.
start alone 20
alone=$LAST
wait_line alone "^ready" 5
grep -q "^second copy$" "$WORK/alone.out" && fail "another user's socket was taken for our copy"
kill -TERM "$alone"
wait_exit "$alone"
# Our own runtime folder: the marker is a socket there.
mkdir -m 0700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run
start private-first 20
wait_line private-first "^ready" 5
[ -n "$(find "$WORK/run" -type s)" ] || fail "no marker in the runtime folder"
kill -TERM "$LAST"
wait_exit "$LAST"
run_pair private
# A copy killed outright leaves its socket file: the next start takes it.
start killed 20
killed=$LAST
wait_line killed "^ready" 5
kill -KILL "$(child_of "$killed")"
wait_exit "$killed"
run_pair after-kill
# A runtime folder open to others, or another user's, holds no marker.
for mode in open theirs; do
  mkdir -m 0700 "$WORK/$mode"
  [ "$mode" = open ] && chmod 0777 "$WORK/$mode"
  [ "$mode" = theirs ] && chown 65534 "$WORK/$mode"
  export XDG_RUNTIME_DIR=$WORK/$mode
  start "$mode" 20
  wait_line "$mode" "^ready" 5
  [ -z "$(find "$WORK/$mode" -type s)" ] || fail "a marker in the $mode runtime folder"
  kill -TERM "$LAST"
  wait_exit "$LAST"
done
