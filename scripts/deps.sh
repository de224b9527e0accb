#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the program and its tests need and is missing.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  libgtest-dev libbenchmark-dev
  libjpeg-dev libicu-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl1-mesa-dev qt6-translations-l10n
  qt6-webengine-dev libqt6webenginecore6-bin libgl1-mesa-dri
  fonts-wqy-microhei
  clang-format
  clang libclang-rt-14-dev
  xvfb xauth
  mcu8051ide sdcc-ucsim
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
