#!/bin/sh
# Starts and ends the resident program of the Wine test prefix (win32/WineResident.cpp), as the
# setup and cleanup of the tests' fixture. Runs with WINEPREFIX set to the prefix.
#   wine-resident.sh start <wine> <wineserver> <state folder> <wine-resident.exe>
#   wine-resident.sh stop  <wine> <wineserver> <state folder>
# The program runs detached, in a session of its own, its output in a file of the state
# folder and never on ctest's pipe; its process id goes to wine-resident.pid there.
# Ending it: that process id, then `wineserver -w` until Wine has gone from the prefix.
set -eu
action=$1 wine=$2 wineserver=$3 state=$4
pidfile=$state/wine-resident.pid
log=$state/wine-resident.log

running_pid() {
    [ -s "$pidfile" ] || return 1
    pid=$(cat "$pidfile")
    # Only our program: the id may have gone to another process since.
    grep -q 'wine-resident' "/proc/$pid/cmdline" 2>/dev/null || return 1
    echo "$pid"
}

stop() {
    if pid=$(running_pid); then
        kill "$pid"
    fi
    rm -f "$pidfile"
    "$wineserver" -w
}

start() {
    exe=$1
    stop # one left by a run that was cut short
    : >"$log"
    setsid -f sh -c 'echo $$ >"$1"; exec "$2" "$3"' sh "$pidfile" "$wine" "$exe" \
        </dev/null >>"$log" 2>&1
    tries=0
    until grep -q '^ready' "$log"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 1200 ] || { [ -s "$pidfile" ] && ! running_pid >/dev/null; }; then
            echo "wine-resident did not start; its output:" >&2
            cat "$log" >&2
            stop
            exit 1
        fi
        sleep 0.1
    done
    echo "wine-resident runs as process $(cat "$pidfile")"
}

case $action in
start) start "$5" ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop <wine> <wineserver> <state folder> [program]" >&2
    exit 2
    ;;
esac
