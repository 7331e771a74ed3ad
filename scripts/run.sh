#!/usr/bin/env bash
# Installs what the build needs, builds the game into build/game/ and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHORNMERE_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
cd build/game && exec ./lobbypack.vx
