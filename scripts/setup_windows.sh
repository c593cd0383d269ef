#!/usr/bin/env bash
# Installs the Debian 12 packages of the Windows build and its tests, only
# those that are missing: the MinGW-w64 cross compilers, GoogleTest's
# sources, Wine (its 32-bit half from the i386 architecture), NSIS and zip.
# Run by test.sh, sourced by windows.sh.
set -euo pipefail

windows_packages=(
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 googletest
  wine64 wine32:i386 nsis zip
)

windows_missing=()
for p in "${windows_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    windows_missing+=("$p")
  fi
done

if ((${#windows_missing[@]})); then
  windows_sudo=""
  if [ "$(id -u)" -ne 0 ]; then windows_sudo="sudo"; fi
  echo "Installing: ${windows_missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $windows_sudo dpkg --add-architecture i386
  fi
  $windows_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $windows_sudo apt-get install -y -qq --no-install-recommends \
    "${windows_missing[@]}"
fi
