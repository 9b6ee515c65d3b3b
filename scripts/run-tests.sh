#!/usr/bin/env bash
# Builds the kit and runs every test through CTest (window tests on the offscreen platform), then checks that
# the kit also builds with clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/check-clang.sh
