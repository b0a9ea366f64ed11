#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs every test. Tests that need a
# display get a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake --preset dev
cmake --build --preset dev -j "$jobs"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset dev
fi
exec ctest --preset dev
