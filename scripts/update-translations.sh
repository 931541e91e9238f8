#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every catalogue translations/*.ts up to date with the texts of the sources: new texts
# come in as unfinished (to translate), vanished ones go. No line numbers are kept, so a change
# elsewhere in a file leaves the catalogues alone.
# Usage: scripts/update-translations.sh [CODE...]
#   CODE (e.g. "de"): that catalogue only; a code without a catalogue yet starts translations/CODE.ts.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate) ||
  { echo "lupdate is missing (Debian package qt6-l10n-tools)" >&2; exit 1; }

ts=()
if [ $# -eq 0 ]; then
  shopt -s nullglob
  ts=(translations/*.ts)
  [ ${#ts[@]} -gt 0 ] || { echo "no catalogue in translations/: name one, e.g. $0 fr" >&2; exit 1; }
else
  for code in "$@"; do ts+=("translations/$code.ts"); done
fi
for file in "${ts[@]}"; do
  code=$(basename "$file" .ts)
  "$lupdate" -silent -locations none -no-obsolete -extensions cpp,h \
    -source-language en -target-language "$code" \
    map rotator common link -ts "$file"
done
