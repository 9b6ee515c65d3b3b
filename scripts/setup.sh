#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the kit need; does nothing when present.
set -euo pipefail
paquetes=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-qpa-plugins libgl1-mesa-dev
          gcc-m68k-linux-gnu binutils-m68k-linux-gnu srecord socat clang-format ccache
          qt6-translations-l10n poppler-utils clang xvfb openbox x11-utils libxcb1-dev pkg-config)
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
