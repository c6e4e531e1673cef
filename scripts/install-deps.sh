#!/usr/bin/env bash
# Installs what kelvo needs to build, run and test on Debian 12 (run as root or through sudo);
# poppler-utils gives the tests pdftotext and pdftocairo, to read the text and drawing of a written PDF page;
# libpoppler-qt6-dev renders the pages of PDF drawings laid under the map.
set -euo pipefail
packages=(
  cmake g++ make clang-format
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n zlib1g-dev libpoppler-qt6-dev
  libgtest-dev libgmock-dev
  fonts-noto-cjk fonts-liberation fonts-urw-base35
  desktop-file-utils appstream shared-mime-info dpkg-dev man-db bash-completion
  poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
