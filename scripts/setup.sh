#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need,
# only those that are missing. Run first by every script here that builds;
# the Windows build's own (cross compilers, Wine, NSIS) are
# setup_windows.sh's, so that a Linux player gets no Wine.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libx11-dev libasound2-dev libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation2 fonts-dejavu-core fonts-kaushanscript
  xvfb xdotool imagemagick x11-utils x11-xserver-utils openbox weston wmctrl tk libxrandr-dev libxdamage-dev
  xfwm4 xfce4-panel dbus-daemon
  appstream desktop-file-utils dpkg-dev file procps lintian man-db python3 util-linux strace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

