#!/usr/bin/env bash
# Keyboard and screen-reader play on the real window: seki under Xvfb in a
# D-Bus session of its own, with the accessibility bus; the screenshots and
# the accessible tree of Main go to the output folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
seki=${1:-build/app/app/seki}
out=${2:-build/a11y}
xvfb-run -a -s "-screen 0 1024x900x24" \
  dbus-run-session -- /usr/bin/python3 tests/a11y/a11y_test.py "$seki" "$out"
