# The splash is the first picture the Windows build shows: over the
# desktop's pattern, no black window (nor anything else) comes before it.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024 768
use_desktop 1024 768 1
# Four by four pixels in the middle of the display, where the splash shows.
x=510 y=382
"$SCREEN_RECORD" 12 "$x" "$y" 4 4 "$WORK/first" >"$WORK/recorder.out" 2>"$WORK/recorder.err" &
RECORDER=$!
STARTED+=($RECORDER)
wait_line recorder "^ready"
start game 50
wait_splash
wait "$RECORDER" || fail "the recording failed"
convert "$PICS/splash.png" -crop "4x4+$((x - (DESK_W - 624) / 2))+$((y - (DESK_H - 354) / 2))" \
  +repage -depth 8 "rgb:$WORK/splash_part.rgb"
frames=("$WORK"/first_*.rgb)
for frame in "${frames[@]}"; do
  cmp -s "$frame" "$WORK/splash_part.rgb" && exit 0
  cmp -s "$frame" "${frames[0]}" || fail "before the splash: $(od -An -tu1 -N 12 "$frame")"
done
fail "the splash was not recorded"
