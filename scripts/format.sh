#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the tree with the project's .clang-format and gives every source file
# (C++, CMake, shell, Python) its licence line when it lacks one.
# Usage: scripts/format.sh            formats and adds licence lines in place
#        scripts/format.sh --check    lists the files that are not formatted or have no licence
#                                     line, and fails if there is any
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
spdx='SPDX-License-Identifier: GPL-3.0-or-later'
mapfile -t cxx < <(git ls-files -- '*.cpp' '*.h' '*.h.in')
mapfile -t other < <(git ls-files -- '*CMakeLists.txt' '*.cmake' '*.sh' '*.py' '.ci/run')

has_spdx() { head -n 3 "$1" | grep -q 'SPDX-License-Identifier:'; }

if [ "${1:-}" = --check ]; then
  command -v "$clang_format" >/dev/null || { echo "$clang_format is not installed (scripts/deps.sh test)"; exit 1; }
  bad=0
  # One clang-format for all the files (a process per file took half a minute); it names each
  # place that differs as "<file>:<line>:<column>: error: ...".
  unformatted=$({ "$clang_format" --dry-run --Werror "${cxx[@]}" 2>&1 >/dev/null || true; } |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    sed 's/^/not formatted: /' <<<"$unformatted"
    bad=1
  fi
  for f in "${cxx[@]}" "${other[@]}"; do
    has_spdx "$f" || { echo "no licence line: $f"; bad=1; }
  done
  [ $bad -eq 0 ] && echo "format: ${#cxx[@]} C++ files formatted, $((${#cxx[@]} + ${#other[@]})) files with a licence line"
  exit $bad
fi

for f in "${cxx[@]}"; do
  has_spdx "$f" || sed -i "1i // $spdx" "$f"
done
for f in "${other[@]}"; do
  has_spdx "$f" && continue
  if head -n 1 "$f" | grep -q '^#!'; then
    sed -i "1a # $spdx" "$f"
  else
    sed -i "1i # $spdx" "$f"
  fi
done
"$clang_format" -i "${cxx[@]}"
