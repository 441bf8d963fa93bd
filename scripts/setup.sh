#!/usr/bin/env bash
# Installs what building, running and testing Korvane need and this machine lacks (Debian 12).
# Safe to run again: it installs only missing packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev libepoxy-dev libegl-dev libegl1-mesa-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev fonts-roboto xvfb xauth
  libbullet-dev libtinygltf-dev libstb-dev
  libturbojpeg0-dev libpng-dev zlib1g-dev libboost-dev libssl-dev ca-certificates
  python3-pil python3-socketio python3-aiohttp
  python3 locales
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The tests check that numbers are written with "." whatever the user's locale; they need one
# locale that writes ",".
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  else
    sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  fi
fi
