#!/usr/bin/env bash
# Fails, naming each file and line, when a tracked source differs from what `make format`
# would make of it. Paths listed in scripts/lint-pending.txt are skipped unless --all is given.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.h' '*.cpp')
if [ "${1:-}" != "--all" ]; then
    pending=$(grep -v '^#' scripts/lint-pending.txt | sed '/^$/d;s/^/^/' || true)
    [ -n "$pending" ] && files=$(grep -v -E -f <(echo "$pending") <<<"$files" || true)
fi
[ -z "$files" ] && exit 0
xargs clang-format --dry-run -Werror <<<"$files"
echo "format: $(wc -l <<<"$files") files formatted as .clang-format says"
