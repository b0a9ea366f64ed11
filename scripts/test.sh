#!/usr/bin/env bash
# Builds everything with the sanitizers on and runs every test. The tests always
# run on a virtual display, never on the desktop's own, so no window opens there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake --preset dev
cmake --build --preset dev -j "$jobs"
exec env -u DISPLAY -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset dev
