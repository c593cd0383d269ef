#!/usr/bin/env bash
# No #include runs up a floor. The floors, from the ground up: engine and
# resources (the ground, which includes nothing of ours), platform, services,
# toolkit, view, play, storage, shell; a floor includes itself and the floors
# below it. Beside them, art/ (the build-time art generator) may include up
# to view/, whose geometry it draws to, and advisor/ only the engine and,
# of the platform, its files by UTF-8 paths and wide text; nothing includes
# them. Inside platform/, the root includes no room and no backend,
# a room includes the root and the rooms before it (boxes, menu, chooser,
# help), and a backend the root, the rooms and its own folder.
# Usage: include_floors_test.sh SOURCE-ROOT
set -euo pipefail
cd "$1"
floors=(engine resources platform services toolkit view play storage shell)
rooms=(boxes menu chooser help)

# What each folder may include, and inside platform/ each place (root,
# rooms/NAME, backends/NAME), as " a b c ".
declare -A floor_may place_may
floor_may[engine]=" engine "
floor_may[resources]=" resources "
floor_may[art]=" art engine resources platform services toolkit view "
floor_may[advisor]=" advisor engine "
advisor_platform=" platform/utf8_file.h platform/wide_text.h "
below=" engine resources "
for floor in "${floors[@]:2}"; do
  below="$below$floor "
  floor_may[$floor]=$below
done
place_may[root]=" root "
before=" root "
for room in "${rooms[@]}"; do
  before="${before}rooms/$room "
  place_may[rooms/$room]=$before
done

# The place of a platform/ file: root, rooms/NAME or backends/NAME.
place_of() {
  local rest=${1#platform/}
  case $rest in
    rooms/*/* | backends/*/*) place=${rest%/*} ;;
    *) place=root ;;
  esac
}

status=0
while IFS=: read -r file _ included; do
  from=${file%%/*}
  to=${included%%/*}
  [ -d "$to" ] || continue
  [ "$from" = advisor ] && [[ $advisor_platform == *" $included "* ]] && continue
  if [[ ${floor_may[$from]} != *" $to "* ]]; then
    echo "$file includes $included: up a floor"
    status=1
    continue
  fi
  [ "$from" = platform ] && [ "$to" = platform ] || continue
  place_of "$file"
  from_place=$place
  place_of "$included"
  allowed=${place_may[$from_place]:-" $before $from_place "}
  if [[ $allowed != *" $place "* ]]; then
    echo "$file includes $included: outside what $from_place may include"
    status=1
  fi
done < <(grep -rnoE '^#include "[^"]+"' engine resources platform services toolkit view play \
  storage shell art advisor --include=*.h --include=*.cpp | sed -E 's/#include "([^"]+)"/\1/')
exit $status
