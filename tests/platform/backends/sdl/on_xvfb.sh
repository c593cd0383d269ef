#!/bin/bash
# Runs the command given on an X server of its own, ended by its id after.
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/displayfd" \
  >"$work/xvfb.log" 2>&1 &
server=$!
end() {
  kill -TERM "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap end EXIT
for _ in $(seq 100); do
  [ -s "$work/displayfd" ] && break
  sleep 0.1
done
number=$(head -n 1 "$work/displayfd")
[ -n "$number" ] || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
unset WAYLAND_DISPLAY
DISPLAY=":$number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@"
