#!/usr/bin/env bash
# The C++ sources keep the repository's .clang-format style.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "clang-format: ${#files[@]} files in the repository's style"
