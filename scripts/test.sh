#!/usr/bin/env bash
# Builds and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, the SDK paths under ThreadSanitizer, and the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${SEKI_CTEST_ARGS:-}
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/asan -DSEKI_SANITIZE="address;undefined" -DSEKI_BUILD_APP=OFF

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
run_suite build/tsan -DSEKI_SANITIZE=thread -DSEKI_BUILD_APP=OFF -DSEKI_TSAN_ONLY=ON

export QT_QPA_PLATFORM=offscreen
run_suite build/app -DSEKI_BUILD_APP=ON
bash scripts/ci/package.sh build/app
