#!/usr/bin/env bash
# Random touches, typing and back-key presses on the real window of the app's
# sanitizer build (build/app-asan), for a bounded time: fails on any sanitizer
# report, any crash and any store that fails its integrity check.
# Usage: scripts/ci/random-touches.sh [SEKI] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tests/qt_fuzz/random_touches.sh "${1:-build/app-asan/app/seki}" "${2:-90}"
