# Sourced by the figures scripts (desktop_figures.sh, windows_figures.sh):
# an X server per run, CPU and memory read from /proc, and one run of the
# figures on a program that is up. The caller sets RUNS and mode (game or
# --probe) first.
WORK=$(mktemp -d)
xvfb=""
game=""
finish() {
  [ -n "$game" ] && kill -TERM "$game" 2>/dev/null && sleep 0.5 && kill -KILL "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$WORK"
}
trap finish EXIT
start_xvfb() {
  mkfifo "$WORK/fd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$WORK/fd" >/dev/null 2>&1 &
  xvfb=$!
  local number
  read -r -t 10 number <"$WORK/fd"
  rm -f "$WORK/fd"
  export DISPLAY=":$number"
}

stop_xvfb() {
  kill -TERM "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

# Nanoseconds of CPU that every thread of the process has used.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }

# Each thread's id and nanoseconds of CPU, a line each.
thread_ns() {
  local stat
  for stat in /proc/"$1"/task/*/schedstat; do
    echo "$(basename "$(dirname "$stat")") $(cut -d' ' -f1 "$stat" 2>/dev/null)"
  done 2>/dev/null
}

# percent PID SECONDS: CPU over wall time, in percent of one core, while
# the commands already under way run for that long. Summed thread by thread,
# so that a thread ending meanwhile (the audio device's, closed after its
# silence) takes nothing off; what it used in that time is not counted.
percent() {
  local before
  before=$(thread_ns "$1")
  sleep "$2"
  awk -v s="$2" 'NR == FNR { was[$1] = $2; next }
                 $2 != "" { d += $2 - was[$1] }
                 END { printf "%.2f", d / (s * 1e7) }' \
    <(printf '%s\n' "$before") <(thread_ns "$1")
}

pixel() {
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -crop "1x1+$1+$2" +repage -depth 8 \
    -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Waits until pixel (X, Y) is no longer what it was.
wait_change() {
  local first
  first=$(pixel "$1" "$2")
  for _ in $(seq 100); do
    [ "$(pixel "$1" "$2")" != "$first" ] && return 0
    sleep 0.1
  done
  echo "the screen did not change at ($1, $2)" >&2
  exit 1
}

# calls PID SECONDS: how many system calls the thread PID makes in that time.
calls() {
  timeout -s INT "$2" strace -c -p "$1" -o "$WORK/strace" 2>"$WORK/strace.log" || true
  if ! grep -q "attached" "$WORK/strace.log"; then
    echo "strace could not attach to $1" >&2
    exit 1
  fi
  awk '$NF == "total" { n = $4 } END { print n + 0 }' "$WORK/strace"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The 800 x 600 table centred on 1024 x 768: Bet One, Bet Max, Deal/Draw,
# and the first and fifth cards' middles.
bet_x=$((112 + 565 + 35))
bet_max_x=$((112 + 645 + 35))
deal_x=$((112 + 725 + 35))
deal_y=$((84 + 524 + 35))
card_x=$((112 + 104))
fifth_x=$((112 + 698))
card_y=$((84 + 420))

# Peak resident memory of PID in MB.
peak_mb() { awk '/VmHWM/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status; }

# end_program PID: ends the program the watcher started, by its id.
end_program() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}

# The colour the watcher waits for: the splash's at (512, 384) once
# splash_color has read it, the first picture's until then.
SPLASH_COLOR=any

# splash_color WATCH PROGRAM: the splash's colour at the watched pixel, as
# 0xRRGGBB, read 1.5 s after the program's first picture (the splash stays
# 5 s). Where BEFORE_WATCH names a function, it runs once the X server is up.
splash_color() {
  start_xvfb
  [ -n "${BEFORE_WATCH:-}" ] && "$BEFORE_WATCH"
  "$1" 512 384 any "$2" >"$WORK/watch" 2>"$WORK/program.err" || {
    echo "the program showed nothing:" >&2
    cat "$WORK/watch" "$WORK/program.err" >&2
    exit 1
  }
  read -r _ game _ <"$WORK/watch"
  sleep 1.5
  local r g b
  IFS=, read -r r g b <<<"$(pixel 512 384)"
  end_program "$game"
  game=""
  stop_xvfb
  printf '0x%02x%02x%02x\n' "$r" "$g" "$b"
}

# measure_baseline WATCH PROGRAM: the baseline program (which shows grey,
# 0x808080) started under the watcher on a fresh X server: its exec to
# picture and its peak memory 1 s later appended to the files in $WORK.
measure_baseline() {
  start_xvfb
  [ -n "${BEFORE_WATCH:-}" ] && "$BEFORE_WATCH"
  "$1" 512 384 0x808080 "$2" >"$WORK/watch" 2>"$WORK/program.err" || {
    echo "the baseline did not show its picture:" >&2
    cat "$WORK/watch" "$WORK/program.err" >&2
    exit 1
  }
  read -r ms game _ <"$WORK/watch"
  echo "$ms" >>"$WORK/baseline"
  sleep 1
  peak_mb "$game" >>"$WORK/baseline_memory"
  end_program "$game"
  game=""
  stop_xvfb
}

# measure_deal WATCH PROGRAM CHANGE_WATCH: the deal's time on a fresh start,
# appended to $WORK/deal_ms: from a Bet Max click on the new game's table to
# the fifth card's face (its place turns to the back first: the second
# change of its middle pixel, which CHANGE_WATCH times). Where BEFORE_WATCH
# names a function, it runs once the X server is up.
measure_deal() {
  start_xvfb
  [ -n "${BEFORE_WATCH:-}" ] && "$BEFORE_WATCH"
  "$1" 512 384 "$SPLASH_COLOR" "$2" >"$WORK/watch" 2>"$WORK/program.err"
  read -r _ game _ <"$WORK/watch"
  sleep 0.5
  xdotool mousemove 512 384 click 1
  wait_change "$card_x" "$card_y"
  sleep 1
  "$3" "$fifth_x" "$card_y" 2 xdotool mousemove "$bet_max_x" "$deal_y" click 1 >>"$WORK/deal_ms"
  end_program "$game"
  game=""
  stop_xvfb
}

# measure_run WATCH PROGRAM: one run: the program started under the screen
# watcher on a fresh X server, its figures appended to the files in $WORK,
# the program ended and the server stopped. Where BEFORE_WATCH names a
# function, it runs once the X server is up. Where SERVER_PID_OF names a
# function, the CPU of the process it prints (given the program's pid) is
# measured over the idle time too. Where DAMAGE names the damage counter
# (bench/damage_count.cpp), the main thread's system calls while idle and
# the presents of a held button are counted as well.
measure_run() {
  start_xvfb
  [ -n "${BEFORE_WATCH:-}" ] && "$BEFORE_WATCH"
  # The program keeps the watcher's output as its own: a file, not a pipe.
  "$1" 512 384 "$SPLASH_COLOR" "$2" >"$WORK/watch" 2>"$WORK/program.err" || {
    echo "the program did not show its splash:" >&2
    cat "$WORK/watch" "$WORK/program.err" >&2
    exit 1
  }
  local drawn
  read -r ms game drawn <"$WORK/watch"
  echo "$ms" >>"$WORK/splash"
  echo "$drawn" >>"$WORK/before_splash"
  if [ "$mode" = --probe ]; then
    sleep 1
  else
    # The splash goes at a click; the table shows after the new game's pause.
    sleep 0.5
    xdotool mousemove 512 384 click 1
    wait_change "$card_x" "$card_y"
    sleep 2
  fi
  local server=""
  [ -n "${SERVER_PID_OF:-}" ] && server=$("$SERVER_PID_OF" "$game")
  if [ -n "$server" ]; then
    local before
    before=$(cpu_ns "$server")
    percent "$game" 10 >>"$WORK/idle"
    awk -v d=$(($(cpu_ns "$server") - before)) 'BEGIN { printf "%.2f\n", d / 1e8 }' \
      >>"$WORK/server_idle"
  else
    percent "$game" 10 >>"$WORK/idle"
  fi
  echo >>"$WORK/idle"
  if [ -n "${DAMAGE:-}" ]; then calls "$game" 10 >>"$WORK/idle_calls"; fi
  if [ "$mode" != --probe ]; then
    xdotool mousemove "$bet_x" "$deal_y" click 1
    sleep 0.5
    xdotool mousemove "$deal_x" "$deal_y" click 1
    percent "$game" 2 >>"$WORK/deal"
    echo >>"$WORK/deal"
    sleep 1
  fi
  xdotool mousemove "$deal_x" "$deal_y" mousedown 1
  sleep 0.2
  percent "$game" 3 >>"$WORK/held"
  echo >>"$WORK/held"
  # Let go off the button, once the game has seen the pointer leave it, so
  # that nothing is drawn.
  xdotool mousemove 5 5 sleep 0.3 mouseup 1
  if [ -n "${DAMAGE:-}" ]; then count_presents; fi
  peak_mb "$game" >>"$WORK/memory"
  end_program "$game"
  game=""
  stop_xvfb
}

# count_presents: the presents while Draw is held 2 s, the pointer moved off
# it and back once (two edge crossings).
count_presents() {
  sleep 0.5
  xdotool mousemove "$deal_x" "$deal_y" mousedown 1
  sleep 0.3
  local window tracer
  window=$(xdotool search --pid "$game" | head -n 1)
  "$DAMAGE" "$window" 2000 >"$WORK/presents" &
  tracer=$!
  sleep 0.6
  xdotool mousemove 5 5
  sleep 0.6
  xdotool mousemove "$deal_x" "$deal_y"
  wait "$tracer"
  cat "$WORK/presents" >>"$WORK/held_presents"
  xdotool mousemove 5 5 sleep 0.3 mouseup 1
}

# ratio A B: the median over the runs of A's figure over B's, run by run.
ratio() { paste "$WORK/$1" "$WORK/$2" | awk '{ printf "%.2f\n", $1 / $2 }' | median; }

# report SPLASH_RATIO MEMORY BASELINE: the medians of every figure measured,
# with their targets: exec to splash at most SPLASH_RATIO times the baseline
# program's, peak memory on the table at most MEMORY MB; BASELINE names it.
report() {
  sed -i '/^$/d' "$WORK"/idle "$WORK"/held
  printf '%-16s %10s %s\n' figure median target
  printf '%-16s %10s %s\n' "exec to splash" "$(median <"$WORK/splash") ms" \
    "the splash's picture, not the first"
  printf '%-16s %10s %s\n' "$3" "$(median <"$WORK/baseline") ms" "in the same runs"
  printf '%-16s %10s %s\n' "splash ratio" "$(ratio splash baseline)" "at most $1"
  printf '%-16s %10s %s\n' "drawn before" "$(median <"$WORK/before_splash")" \
    "rectangles before the splash's; 1 at most, the black one"
  printf '%-16s %10s %s\n' "idle" "$(median <"$WORK/idle") %" "0.0 % of a core"
  if [ -s "$WORK/server_idle" ]; then
    printf '%-16s %10s %s\n' "idle, server" "$(median <"$WORK/server_idle") %" "0.0 % of a core"
  fi
  if [ -s "$WORK/deal" ]; then
    sed -i '/^$/d' "$WORK/deal"
    printf '%-16s %10s %s\n' "deal" "$(median <"$WORK/deal") %" "under 10 % of a core"
  fi
  printf '%-16s %10s %s\n' "held button" "$(median <"$WORK/held") %" "under 5 % of a core"
  if [ -s "$WORK/idle_calls" ]; then
    printf '%-16s %10s %s\n' "idle calls" "$(median <"$WORK/idle_calls")" "0 on the main thread"
    printf '%-16s %10s %s\n' "held presents" "$(median <"$WORK/held_presents")" \
      "2, one for each edge crossing"
  fi
  printf '%-16s %10s %s\n' "peak memory" "$(median <"$WORK/memory") MB" "at most $2 MB, on the table"
  printf '%-16s %10s %s\n' "$3 peak" "$(median <"$WORK/baseline_memory") MB" "its picture shown"
  if [ -s "$WORK/deal_ms" ]; then
    printf '%-16s %10s %s\n' "deal time" "$(median <"$WORK/deal_ms") ms" \
      "Bet Max to the fifth card's face"
  fi
}
