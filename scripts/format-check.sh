#!/usr/bin/env bash
# Fails, naming each file and line, when a tracked source differs from what `make format`
# would make of it.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.h' '*.cpp')
xargs clang-format --dry-run -Werror <<<"$files"
echo "format: $(wc -l <<<"$files") files formatted as .clang-format says"
