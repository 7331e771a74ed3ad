#!/usr/bin/env bash
# Installs what the build needs, builds the game into build/game/ and starts it there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHORNMERE_TESTS=OFF >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/game/lobbypack.vx ]; then
    cd build/game && exec ./lobbypack.vx
fi
echo "Built into build/game/. The launcher lobbypack is not written yet, so there is nothing to start."
