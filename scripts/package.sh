#!/usr/bin/env bash
# Builds the Debian package of kelvo with CPack: kelvo_<version>_<arch>.deb in this folder.
# Only the two programs are built (in build-package/, installed under /usr); install it with
#   apt-get install ./kelvo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DKELVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)" --target kelvo sub_kelvo
(cd build-package && cpack -G DEB -B "$PWD/packages" >/dev/null)
cp build-package/packages/kelvo_*.deb .
ls kelvo_*.deb
