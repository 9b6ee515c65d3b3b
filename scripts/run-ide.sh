#!/usr/bin/env bash
# Builds the kit and starts the IDE from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec ./build/IDE
