#!/usr/bin/env bash
# Opens every screen of the app with QML's garbage collector running at every
# allocation, and fails on any that does not draw its first frame. A value the
# collector may free while a binding still uses it crashes here at once, where
# a user meets it only now and then.
# Usage: every_screen_collected.sh SEKI [JOBS]
set -euo pipefail
app=$1
jobs=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

problems=$("$app" --list-problems | tail -n +2 | cut -f1)
{
  echo Main
  echo "$problems" | cut -c1 | sort -u | sed 's/^/Menu /'
  echo "$problems"
} > "$work/screens"

export QV4_MM_AGGRESSIVE_GC=1 QT_QPA_PLATFORM=offscreen
open_screen() {
  local screen=$1 work=$2 app=$3
  local log="$work/${screen// /_}.log"
  local status=0
  "$app" --data-dir "$work/data-${screen// /_}" --consent not-required --ad-fill no-fill \
    --screen "$screen" --dump-screen >/dev/null 2>"$log" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "screen \"$screen\" did not open (status $status):"
    tail -n 20 "$log"
    return 1
  fi
}
export -f open_screen
count=$(wc -l < "$work/screens")
if tr '\n' '\0' < "$work/screens" | xargs -0 -P "$jobs" -I{} bash -c 'open_screen "$1" "$2" "$3"' _ {} "$work" "$app"; then
  echo "$count screens opened under a constant garbage collector"
else
  exit 1
fi
