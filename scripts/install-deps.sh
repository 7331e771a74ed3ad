#!/usr/bin/env bash
# Installs every build, test and run-time dependency on Debian 12. Idempotent: quiet and quick when all is there.
#
# Run time: Qt plays sounds and clips through GStreamer, whose element plugins nothing links (base: the decoder
# bin, converters, volume; good: the automatic audio output, the AVI and WAV readers). Without them the game is
# silent and shows no clip, so they are named here. The texts are drawn with the faces the programs name (URW's
# Z003 for the display font, DejaVu Sans and DejaVu Serif for the rest), which nothing links either.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-multimedia-dev libgl-dev fonts-urw-base35 fonts-dejavu-core
    libgstreamer1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev clang-format clang-tidy
    xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
