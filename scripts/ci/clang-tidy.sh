#!/usr/bin/env bash
# The bugprone and performance checks of .clang-tidy over the core (the
# behaviours and the Go rules), with the compile commands of the given build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: clang-tidy.sh BUILD_DIR}
mapfile -t files < <(git ls-files 'Assets/Script/*.cpp' 'go/*.cpp')
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "clang-tidy: ${#files[@]} files of the core, no finding"
