#!/usr/bin/env bash
# Formats every C++ file of the tree with the project's .clang-format.
# Usage: scripts/format.sh            formats in place
#        scripts/format.sh --check    lists the files that are not formatted and fails if any
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  bad=0
  for f in "${files[@]}"; do
    if ! "$clang_format" --dry-run --Werror "$f" >/dev/null 2>&1; then
      echo "not formatted: $f"
      bad=1
    fi
  done
  [ $bad -eq 0 ] && echo "format: ${#files[@]} files formatted"
  exit $bad
fi
"$clang_format" -i "${files[@]}"
