#!/usr/bin/env bash
# wine_alone.sh SCRIPT ARGS...: runs a desktop test script on the Windows
# build once Wine's server of the prefix has ended: a server that outlives
# an earlier test (a few seconds after its last program) keeps that test's
# display as the desktop's size.
/usr/lib/wine/wineserver -w
exec bash "$@"
