#!/usr/bin/env bash
# The Wine set-up of a Windows build's tests, as CTest fixtures:
#   wine-server.sh start PREFIX   the prefix (the caller's WINEPREFIX, else PREFIX, made if
#                                 missing) with one Wine server that stays up for every test
#   wine-server.sh stop PREFIX    stops that server, and removes PREFIX if it was used
# By default a Wine server exits a few seconds after its last program, and a test starting
# just then finds its connection reset; one persistent server avoids that.
set -euo pipefail
action=$1 build_prefix=$2
source "$(dirname "$0")/../../tools/wine-prefix.sh"

own_prefix=0
if [[ -n ${WINEPREFIX:-} ]]; then
    wine_prefix_environment "$WINEPREFIX"
else
    own_prefix=1
    wine_prefix_use "$build_prefix"
fi

case $action in
start)
    # Listing the suites' tests ran Wine already: its server goes before the lasting one starts.
    wineserver --wait
    # The server and Wine's own services outlive this script: with the output of this
    # test left open, CTest would wait for them. Started here, the services do not hold
    # on to the output of the first test either.
    wineserver --persistent </dev/null >/dev/null 2>&1
    wine wineboot </dev/null >/dev/null 2>&1
    ;;
stop)
    if ((own_prefix)); then
        wine_cleanup
        rm -f "$build_prefix.lock"
    else
        wineserver --kill
        wineserver --wait
    fi
    ;;
*)
    echo "usage: wine-server.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
