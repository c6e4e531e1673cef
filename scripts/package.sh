#!/usr/bin/env bash
# Builds the Debian package of kelvo with CPack: kelvo_<version>_<arch>.deb in this folder. Only
# the two programs and the module that renders PDF drawings are built (in build/, as
# scripts/build.sh does); the package installs them under /usr with the desktop files. Install it
# with: apt-get install ./kelvo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target kelvo sub_kelvo kelvo_pdf
(cd build && cpack -G DEB -B "$PWD/packages" >/dev/null)
cp build/packages/kelvo_*.deb .
ls kelvo_*.deb
