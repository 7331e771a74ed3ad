#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/*.png) on a 1024 x 768 virtual screen. Needs xvfb-run.
# The build folder is the first argument (default build-test); it must have been configured with the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
cmake --build "$build" --target readme_screenshots
mkdir -p docs/screenshots
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" ASAN_OPTIONS="detect_leaks=0"
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96 \
    "$build/tests/walk/readme_screenshots" docs/screenshots
# Fewer colours make the files small; ImageMagick does it well where it is installed.
if command -v convert >/dev/null; then
    # Only the pictures made here: the stage maps come from the program run tests and stay as they were taken.
    for name in launcher map buildings recruiting diplomacy realm menu; do
        convert "docs/screenshots/$name.png" -colors 256 "docs/screenshots/$name.png"
    done
fi
