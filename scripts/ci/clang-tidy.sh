#!/usr/bin/env bash
# The bugprone and performance checks of .clang-tidy over every Qt-free
# library (the behaviours, the Go rules, the platform's services and threads,
# the boards, the learner's problems, the tools), with the compile commands of
# the given build (one that builds the app, so that every file is in it).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: clang-tidy.sh BUILD_DIR}
mapfile -t files < <(git ls-files 'Assets/Script/*.cpp' 'go/*.cpp' 'platform/*.cpp' 'boards/*.cpp' 'library/*.cpp' 'tools/*.cpp')
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "clang-tidy: ${#files[@]} files, no finding"
