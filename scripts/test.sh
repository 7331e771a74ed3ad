#!/usr/bin/env bash
# Builds and runs every test: the formatting check (clang-format), the layering of the stage code's includes, the
# unit, window and program tests under AddressSanitizer and UndefinedBehaviorSanitizer, clang-tidy over every
# source the build compiles, a short run of every fuzz target, and the benchmarks (printed, never asserted).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

echo "== formatting (clang-format, the repository's .clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== layers (no subsystem folder includes one above it)"
bash scripts/check-layers.sh

echo "== tests (sanitized build in build-test/)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTHORNMERE_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
# The leak checker's walk over dynamic thread-local blocks crashes once the media backend's plugins have run
# threads with such blocks (GCC 12's sanitizer runtime); not intercepting __tls_get_addr avoids that walk.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== clang-tidy (the repository's .clang-tidy, over every source the sanitized build compiles)"
# run-clang-tidy fails when any file has a diagnostic; the log keeps them all, the summary shows each once.
if ! run-clang-tidy -p build-test -j "$jobs" -quiet \
    "^$PWD/(platform|common|MainScreen|MainMenu|Optimisation|tools|tests)/" >build-test/clang-tidy.log 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' build-test/clang-tidy.log | grep -E 'error:|warning:' | sort -u
    echo "clang-tidy found the problems above (whole log: build-test/clang-tidy.log)"
    exit 1
fi

echo "== fuzz targets (clang build in build-fuzz/, 10 s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTHORNMERE_LOGIC_ONLY=ON -DTHORNMERE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
unset LSAN_OPTIONS
for target in build-fuzz/fuzz/*; do
    [ -x "$target" ] || continue
    echo "-- $(basename "$target")"
    corpus=$(mktemp -d)
    "$target" -max_total_time=10 -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
    rm -rf "$corpus"
done

echo "== benchmarks (optimised build in build-bench/)"
# The programs are built here too: the start-up benchmark runs them, optimised, on a fresh demo game folder.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHORNMERE_LOGIC_ONLY=OFF \
    -DTHORNMERE_TESTS=OFF -DTHORNMERE_BENCH=ON >/dev/null
cmake --build build-bench -j "$jobs"
for bench in build-bench/bench/*; do
    [ -x "$bench" ] && "$bench" --benchmark_min_time=0.2
done
echo "== all tests passed"
