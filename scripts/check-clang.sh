#!/usr/bin/env bash
# Builds the whole kit (programs, tests, benchmarks) with clang++ into ./build-clang, so that the kit keeps
# compiling with clang++ as it does with g++. Only the compiler's judgement counts here: nothing is optimised
# and no debug information is made, which keeps the check cheap.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
    >/dev/null
cmake --build build-clang -j "$(nproc)" >/dev/null
echo "clang++ check: the kit builds with $(clang++ --version | head -n 1)."
