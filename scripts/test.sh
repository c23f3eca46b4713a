#!/usr/bin/env bash
# Builds and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, the SDK paths under ThreadSanitizer, and the app
# (the three CMake presets) with the keyboard and screen-reader checks on the
# app's real window, random touches on the real window of the app's sanitizer
# build, then the checks in scripts/ci/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
run_preset() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" ${SEKI_CTEST_ARGS:-}
}

run_preset asan
run_preset tsan
run_preset app
bash scripts/ci/a11y.sh build/app/app/seki
cmake --preset app-asan >/dev/null && cmake --build --preset app-asan -j "$jobs"
bash scripts/ci/random-touches.sh build/app-asan/app/seki

python3 scripts/ci/layers.py .
bash scripts/ci/clang-tidy.sh build/app
bash scripts/ci/qmllint.sh build/app
bash scripts/ci/translations.sh build/app
bash scripts/ci/package.sh build/app
bash scripts/ci/clang-format.sh
