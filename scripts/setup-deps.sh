#!/usr/bin/env bash
# Installs what Pixora needs to build, run and test on Debian 12.
# Packages already present are skipped, so a second run costs a few milliseconds.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-core fonts-dejavu-core fonts-liberation2
  # The Persian face that draws Farsi and Arabic text whose stored face is not
  # installed, and the Persian clock digits: Persian forms of 4, 5, 6 and 7
  # (Arabic digits keep their Arabic forms) and a compact line.
  fonts-freefarsi
  shared-mime-info desktop-file-utils xdg-utils
  xvfb xauth imagemagick
  # xdg-mime answers from the shared MIME database through `mimetype` when no
  # desktop environment is running (otherwise it falls back to file(1)).
  libfile-mimeinfo-perl
  # The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
  clang libclang-rt-14-dev
  # A common GIF optimiser: the input-file tests composite the optimised
  # animations it writes.
  gifsicle
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
