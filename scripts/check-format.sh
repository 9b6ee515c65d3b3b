#!/usr/bin/env bash
# Fails when a C++ source of the kit differs from what the checked-in .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t fuentes < <(git ls-files '*.cpp' '*.h')
salida=$(clang-format --dry-run --Werror "${fuentes[@]}" 2>&1) || {
    echo "Sources not in the project's format (fix with: clang-format -i <file>):"
    grep -o '^[^:]*\.\(cpp\|h\)' <<<"$salida" | sort -u
    exit 1
}
echo "Format check: ${#fuentes[@]} sources in the project's format."
