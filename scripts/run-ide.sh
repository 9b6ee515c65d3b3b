#!/usr/bin/env bash
# Builds what a user runs (the "programas" target: the four programs, the adapter simulator and the install
# medium, no test or benchmark) and starts the IDE from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh programas
exec ./build/IDE
