#!/bin/sh
# The X server of the Windows tests that make windows: Wine needs one to show any window.
#   test-display.sh start <dir>   starts Xvfb on a display it picks itself, writes the
#                                 display (":N") to <dir>/display and its pid to <dir>/pid
#   test-display.sh stop <dir>    stops it and removes both files
#   test-display.sh run <dir> <command...>
#                                 runs the command with DISPLAY set to that display,
#                                 when it runs (listing the tests needs none)
set -eu
action=$1
dir=$2
shift 2
case $action in
start)
    mkdir -p "$dir"
    rm -f "$dir/display" "$dir/number" "$dir/pid"
    # Xvfb writes the display's number to fd 3 once it accepts connections.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$dir/number" >/dev/null 2>&1 &
    echo $! >"$dir/pid"
    tries=0
    while [ ! -s "$dir/number" ]; do
        if ! kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            exit 1
        fi
        tries=$((tries + 1))
        if [ $tries -gt 600 ]; then
            echo "Xvfb gave no display within 30 s" >&2
            kill "$(cat "$dir/pid")"
            exit 1
        fi
        sleep 0.05
    done
    echo ":$(tr -d '\n' <"$dir/number")" >"$dir/display"
    ;;
stop)
    if [ -s "$dir/pid" ]; then
        kill "$(cat "$dir/pid")" 2>/dev/null || true
    fi
    rm -f "$dir/display" "$dir/number" "$dir/pid"
    ;;
run)
    if [ -s "$dir/display" ]; then
        DISPLAY=$(cat "$dir/display")
        export DISPLAY
    fi
    exec "$@"
    ;;
*)
    echo "usage: $0 start|stop|run <dir> [command...]" >&2
    exit 2
    ;;
esac
