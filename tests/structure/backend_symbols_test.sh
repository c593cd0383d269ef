#!/usr/bin/env bash
# Every symbol a backend's objects define is declared in platform/backend.h or
# in a header it names, and every backend defines what that header's
# checklist says every backend defines.
# Usage: backend_symbols_test.sh NM SOURCE-ROOT OBJECT...
set -euo pipefail
nm_tool=$1 root=$2
shift 2
contract="$root/platform/backend.h"

# The headers the contract names, itself among them.
mapfile -t headers < <({ echo platform/backend.h; grep -o 'platform/[A-Za-z0-9_/]*\.h' "$contract"; } | sort -u)
declarations=$(for h in "${headers[@]}"; do
  [ -f "$root/$h" ] || { echo "backend.h names $h, which does not exist" >&2; exit 1; }
  grep -v '^ *//' "$root/$h"
done)

# The C++ functions and variables the objects define. Ours are capitalised;
# what a system header defines inline (MinGW's snprintf) is not ours.
defined=$("$nm_tool" --defined-only -g "$@" | awk '$2 ~ /^[TDBR]$/ {print $3}' |
  grep -E '^_{1,2}Z' | c++filt -_ 2>/dev/null | c++filt |
  grep -vE '^(std::|typeinfo|vtable|guard variable|operator)' |
  sed -E 's/\(.*//; s/.* //; s/@[0-9]+$//' | grep -E '^[A-Z]' | sort -u)
[ -n "$defined" ] || { echo "no symbols read from the objects" >&2; exit 1; }

status=0
for name in $defined; do
  if ! grep -qE "\\b$name *(\\(|;|\\[| =)" <<<"$declarations"; then
    echo "undeclared: $name (declare it in a header platform/backend.h names)"
    status=1
  fi
done

# The names of the checklist "Every backend defines", up to its blank line.
required=$(awk '/^\/\/ Every backend defines:/ {on = 1; next} on && /^\/\/$/ {exit} on' "$contract" |
  grep -oE '\b[A-Z][a-z]+[A-Z][A-Za-z]+\b' | sort -u)
for name in $required; do
  if ! grep -qx "$name" <<<"$defined"; then
    echo "missing: $name (every backend defines it)"
    status=1
  fi
done
exit $status
