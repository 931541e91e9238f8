#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing need, when they are missing.
# Usage: scripts/deps.sh [run|test]
set -euo pipefail

want=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
      libxcb1-dev fonts-liberation2 xdg-utils hamradio-files qt6-svg-dev
      zlib1g-dev fonts-dejavu-core qt6-translations-l10n
      qt6-l10n-tools qt6-tools-dev)
if [ "${1:-run}" = test ]; then
  want+=(socat xvfb xdotool x11-utils libbenchmark-dev libproj-dev
         libhamlib-utils clang libclang-rt-14-dev lld ccache clang-format lintian
         gmt gmt-dcw gmt-gshhg-low ghostscript poppler-utils
         appstream desktop-file-utils dpkg-dev file python3-sgp4 python3-skyfield
         python3-pyatspi at-spi2-core dbus-daemon dbus-x11)
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
