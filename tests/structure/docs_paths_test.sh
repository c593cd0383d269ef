#!/usr/bin/env bash
# Every path of the tree that the documents name exists: a word of README.md
# or docs/*.md that starts with one of the tree's top folders. A unit or a
# program may be named without its extension (storage/data_file,
# resources/menus/make_menus). Patterns (wine_*.sh, NAME_posix.cpp,
# <folder>) are not paths and are left out.
# Usage: docs_paths_test.sh SOURCE-ROOT
set -euo pipefail
cd "$1"
tops=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name build -printf '%f\n' | paste -sd'|')
status=0
for doc in README.md docs/*.md; do
  while IFS=: read -r line path; do
    path=${path%%[.,:;)]}
    path=${path%.}
    case $path in *'*'* | *'<'* | *'{'* | *NAME* | *'$'*) continue ;; esac
    if [ ! -e "$path" ] && [ ! -e "$path.h" ] && [ ! -e "$path.cpp" ]; then
      echo "$doc:$line: $path does not exist"
      status=1
    fi
  done < <(grep -noE "(^|[^A-Za-z0-9_./-])($tops)/[A-Za-z0-9_./*<>{}\$-]*" "$doc" |
    sed -E "s/^([0-9]+):[^a-z]?/\1:/")
done
exit $status
