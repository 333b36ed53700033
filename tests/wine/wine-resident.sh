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

# Ends Wine in the prefix: our program, then Wine's server once its last program has
# gone. A server that stays after that (seen once, when the resident started while the
# server of the build's last test listing was ending) is ended within `$1` seconds: this
# is the build's own prefix.
stop() {
    if pid=$(running_pid); then
        kill "$pid"
    fi
    rm -f "$pidfile"
    if ! timeout "${1:-60}" "$wineserver" -w; then
        echo "wine-resident: Wine's server did not end by itself; ending it" >&2
        "$wineserver" -k || true
        "$wineserver" -w
    fi
}

# Starts the program and waits up to `$2` tenths of a second for its "ready" line.
launch() {
    : >"$log"
    setsid -f sh -c 'echo $$ >"$1"; exec "$2" "$3"' sh "$pidfile" "$wine" "$1" \
        </dev/null >>"$log" 2>&1
    tries=0
    until grep -q '^ready' "$log"; do
        tries=$((tries + 1))
        if [ "$tries" -gt "$2" ] || { [ -s "$pidfile" ] && ! running_pid >/dev/null; }; then
            return 1
        fi
        sleep 0.1
    done
}

# Two tries: a start that hangs in Wine gets one more with a fresh server.
start() {
    exe=$1
    stop 20 # one left by a run that was cut short
    for try in 1 2; do
        if launch "$exe" 600; then
            echo "wine-resident runs as process $(cat "$pidfile")"
            return 0
        fi
        echo "wine-resident did not start (try $try); its output:" >&2
        cat "$log" >&2
        stop 10
    done
    exit 1
}

case $action in
start) start "$5" ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop <wine> <wineserver> <state folder> [program]" >&2
    exit 2
    ;;
esac
