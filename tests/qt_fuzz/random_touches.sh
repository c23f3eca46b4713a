#!/usr/bin/env bash
# Random touches (held for a real press's length, some of them drags), typing
# and back-key presses on the real window of the app under a virtual display,
# for a bounded time. Fails on any sanitizer report, on any end of the app
# other than its own quit, and on a store that fails PRAGMA integrity_check.
# The app is started again after each quit, with other stand-in SDK options.
# Usage: random_touches.sh SEKI [SECONDS]   (SEKI_FUZZ_SEED replays a run)
set -euo pipefail
app=$1
seconds=${2:-90}
seed=${SEKI_FUZZ_SEED:-$(date +%s)}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
data="$work/data"
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
RANDOM=$seed
echo "random touches: seed $seed, $seconds s"

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 405x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# Qt Quick's software renderer: no GL driver, whose leaks at exit are not ours.
export QT_QUICK_BACKEND=software
# Whole allocation stacks (Qt is built without frame pointers), so that a
# suppression names the Qt function that keeps the memory, not its allocator.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0:log_path=$work/sanitizer"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$work/sanitizer"

fail() {
  echo "random touches FAILED (seed $seed): $1"
  [ -f "$work/app.log" ] && { echo "--- the app's last log lines"; tail -n 40 "$work/app.log"; }
  for report in "$work"/sanitizer.*; do [ -f "$report" ] && { echo "--- $report"; cat "$report"; }; done
  exit 1
}

check_store() {
  local store="$data/progress.sqlite"
  [ -f "$store" ] || return 0
  local result
  result=$(sqlite3 "$store" "PRAGMA integrity_check" 2>&1) || fail "the store does not open: $result"
  [ "$result" = ok ] || fail "the store fails integrity_check: $result"
}

check_reports() {
  if grep -qs -e "ERROR: " -e "runtime error" "$work"/sanitizer.*; then fail "a sanitizer report"; fi
}

# Sets `picked` to one of its arguments (no subshell, so a seed replays the same choices).
pick() { local options=("$@"); picked=${options[RANDOM % ${#options[@]}]}; }

launch() {
  # Half the starts run QML's garbage collector at every allocation: a value it
  # may free while still in use then crashes at once instead of now and then.
  local gc=""
  [ $((RANDOM % 2)) -eq 0 ] && gc=1
  local fill consent
  pick fill fill no-fill error; fill=$picked
  pick not-required required by-region; consent=$picked
  QV4_MM_AGGRESSIVE_GC=$gc "$app" --data-dir "$data" --android \
    --ad-fill "$fill" --ad-latency $((RANDOM % 400)) --consent "$consent" >>"$work/app.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { ended; fail "the app showed no window"; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  launches=$((launches + 1))
}

# After the app has ended: its status must be its own quit's, 0.
ended() {
  local status=0
  wait "$pid" || status=$?
  pid=""
  check_reports
  [ "$status" -eq 0 ] || fail "the app ended with status $status"
  check_store
}

press() {  # x y milliseconds
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 && sleep "0.$(printf %03d "$3")" && xdotool mouseup 1
}

act() {
  local roll=$((RANDOM % 100)) x=$((RANDOM % 405)) y=$((RANDOM % 720))
  if [ $roll -lt 70 ]; then
    press "$x" "$y" $((40 + RANDOM % 160))
  elif [ $roll -lt 78 ]; then  # a drag, as a flick of a list
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 \
      mousemove --window "$window" "$x" $((RANDOM % 720)) mouseup 1
  elif [ $roll -lt 83 ]; then  # the back key, held as a real press (on Main it quits)
    pick Escape XF86Back
    xdotool keydown "$picked" && sleep 0.0$((5 + RANDOM % 5)) && xdotool keyup "$picked"
  elif [ $roll -lt 95 ]; then
    pick 3 12 7 0 -1 2,5 1.5 abc 99999999999
    xdotool type --delay 40 "$picked"
  else
    pick Return BackSpace Tab
    xdotool key "$picked"
  fi
  actions=$((actions + 1))
}

launches=0
actions=0
end=$((SECONDS + seconds))
launch
while [ $SECONDS -lt $end ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    ended
    launch
  fi
  act 2>/dev/null || true
  sleep 0.0$((RANDOM % 6))
done

# The end: back to Main and out, as a user leaves (a menu's way back is its
# button, and an ad or the consent form may be over it).
for _ in $(seq 12); do
  kill -0 "$pid" 2>/dev/null || break
  press 371 34 60 2>/dev/null || true   # an interstitial's close button
  press 60 40 60 2>/dev/null || true    # a menu's way back to Main
  xdotool keydown Escape 2>/dev/null && sleep 0.1 && xdotool keyup Escape 2>/dev/null || true
  sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
  echo "random touches: the app did not quit by its back key; ended with SIGTERM (no leak check)"
  kill -TERM "$pid"
  wait "$pid" || true
  pid=""
  check_reports
  check_store
else
  ended
fi
echo "random touches: $launches starts, $actions actions in $seconds s, no sanitizer report, store intact"
