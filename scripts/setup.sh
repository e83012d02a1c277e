#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need.
set -euo pipefail

PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libsimpleini-dev libcli11-dev libgtest-dev
  librsvg2-bin fonts-dosis fonts-lemonada
  clang-format-14   # the one code style (scripts/check_format.sh)
  libqoi-dev nlohmann-json3-dev
  # the install and the Debian package, and their checkers
  dpkg-dev file man-db desktop-file-utils appstream
  xvfb
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
