# Presses, keys with their repeats, typed text, the wheel and the keyboard
# focus reach the window as messages, at the pointer's client coordinates.
source "$(dirname "$0")/desktop_lib.sh"
start_xvfb 1024 768
# Keys for the characters beyond ASCII, mapped before the program starts:
# xdotool would remap a key for each of them, which races with the client.
xmodmap -e "keycode 248 = eacute" -e "keycode 249 = EuroSign" -e "keycode 250 = U4E2D"
start probe 30
wait_line probe "^ready"
xdotool mousemove 300 200 click 1
wait_line probe "^down 300 200$"
xdotool mousemove 640 480 click 3
wait_line probe "^right 640 480$"
xdotool key F1 Delete Home End Prior Next Return Tab BackSpace Left
wait_line probe "^key 37$"
keys=$(grep '^key' "$WORK/probe.out" | tr '\n' ' ')
[ "$keys" = "key 112 key 46 key 36 key 35 key 33 key 34 key 13 key 9 key 8 key 37 " ] ||
  fail "keys: $keys"
xdotool key a eacute EuroSign U4E2D z
wait_line probe "^char 122$"
chars=$(grep '^char' "$WORK/probe.out" | tr '\n' ' ')
[ "$chars" = "char 97 char 233 char 8364 char 20013 char 122 " ] || fail "typed: $chars"
# One notch at a time, each checked alone: button 4 (up) turns the wheel
# away from the user, a positive notch; button 5 (down) a negative one.
# expect_wheel N LINE: the Nth wheel line, once there, is LINE.
expect_wheel() {
  for _ in $(seq 50); do [ "$(count_lines probe '^wheel ')" -ge "$1" ] && break; sleep 0.1; done
  local got
  got=$(grep '^wheel ' "$WORK/probe.out" | sed -n "${1}p")
  [ "$got" = "$2" ] || fail "wheel notch $1 is \"$got\", not \"$2\""
}
xdotool click 4
expect_wheel 1 "wheel 1"
xdotool click 5
expect_wheel 2 "wheel -1"
xdotool keydown q
sleep 1
xdotool keyup q
wait_line probe "^key 81$"
[ "$(count_lines probe '^key 81$')" -ge 3 ] || fail "a held key did not repeat"
timeout -k 1 10 xmessage -geometry 100x100+0+0 other >/dev/null 2>&1 &
STARTED+=($!)
for _ in $(seq 50); do
  other=$(xwininfo -root -children | awk '/"xmessage"/ { print $1 }')
  [ -n "$other" ] && break
  sleep 0.1
done
xdotool windowfocus "$other"
wait_line probe "^focus out$"
