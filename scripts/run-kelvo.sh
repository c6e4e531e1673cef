#!/usr/bin/env bash
# Installs the dependencies, builds, and starts kelvo in a work folder beside the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
mkdir -p work
cp -n samples/* work/ 2>/dev/null || true
cd work
exec ../build/bin/kelvo
