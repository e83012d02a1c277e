#!/usr/bin/env bash
# Checks that every C++ source of the project is formatted by clang-format as
# .clang-format says, with the clang-format of Debian 12 (major version 14:
# other versions lay some constructs out differently). Prints the files that
# differ; `scripts/check_format.sh --fix` formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."

want=$(sed -nE 's/^# clang-format major version: ([0-9]+).*/\1/p' .clang-format)
tool=""
for c in "clang-format-$want" clang-format; do
  if command -v "$c" >/dev/null; then tool=$c; break; fi
done
if [ -z "$tool" ]; then
  echo "check_format: clang-format $want is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
have=$("$tool" --version | sed -nE 's/.*version ([0-9]+)\..*/\1/p')
if [ "$have" != "$want" ]; then
  echo "check_format: $tool is version $have, the style is pinned to $want" >&2
  exit 1
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! "$tool" --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f"
    bad=$((bad + 1))
  fi
done
if [ "$bad" -gt 0 ]; then
  echo "$bad file(s) differ from .clang-format: run scripts/check_format.sh --fix"
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
