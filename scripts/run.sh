#!/usr/bin/env bash
# Builds the app and starts it on the main screen; extra arguments go to seki.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEKI_BUILD_APP=ON >/dev/null
cmake --build build/app -j "$(nproc)"
exec ./build/app/app/seki "$@"
