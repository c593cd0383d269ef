# The runtime folder is ours but something else is at the marker socket's
# name (a file, a folder, a pipe, a dangling link): the copies meet on the
# abstract name instead, so that a second start still brings the first
# forward and exits 0, and what was at the name is left as it was.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 800 600
source "$(dirname "$0")/running_copy_lib.sh"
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
