# The sample simulator of scripts/run: a Wine prefix laid out as a pilot's, with
# Redazo installed in the simulator's folder, and the scripted demo that runs on it
# without a display.

# Writes a small uncompressed 24-bit BMP of one colour: FILE WIDTH HEIGHT RED GREEN BLUE.
write_bmp() {
    local file=$1 width=$2 height=$3 red=$4 green=$5 blue=$6
    local pad=$(((4 - width * 3 % 4) % 4))
    local size=$(((width * 3 + pad) * height))
    le() { # VALUE BYTES: the value as little-endian bytes
        local value=$1 bytes=$2 i byte
        for ((i = 0; i < bytes; i++)); do
            printf -v byte %02x $(((value >> (8 * i)) & 255))
            printf "\\x$byte"
        done
    }
    {
        printf 'BM'
        le $((54 + size)) 4; le 0 4; le 54 4
        le 40 4; le "$width" 4; le "$height" 4; le 1 2; le 24 2; le 0 4; le "$size" 4
        le 3780 4; le 3780 4; le 0 4; le 0 4
        # One row as printf's escapes, printed once a row: no program is started.
        local pixel row="" i
        printf -v pixel '\\x%02x\\x%02x\\x%02x' "$blue" "$green" "$red"
        for ((i = 0; i < width; i++)); do row+=$pixel; done
        for ((i = 0; i < pad; i++)); do row+='\x00'; done
        for ((i = 0; i < height; i++)); do printf "$row"; done
    } >"$file"
}

# Lays out the sample prefix under DEMO afresh, with the programs PROGRAM and CLI
# copied in as Redazo's installation. No fs9.exe: Redazo warns (0x003) at start and
# reports that the simulator is ready instead of starting it.
make_demo_tree() {
    local demo=$1 program=$2 cli=$3
    local prefix=$demo/prefix user=pilot
    rm -rf "$demo"
    mkdir -p "$prefix/dosdevices"
    ln -s ../drive_c "$prefix/dosdevices/c:"
    cat >"$prefix/user.reg" <<REG
WINE REGISTRY Version 2
;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000

#arch=win32

[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1700000000
#time=1d9f0c0a0b0c0d0
"AppData"="C:\\\\users\\\\$user\\\\AppData\\\\Roaming"
"Desktop"="C:\\\\users\\\\$user\\\\Desktop"
"Personal"="C:\\\\users\\\\$user\\\\Documents"
REG
    lay_demo_files "$prefix/drive_c/FS9" "$prefix/drive_c/users/$user/AppData/Roaming" \
        "$program" "$cli"
}

# The sample's files: the simulator's folder SIMULATOR (its splash picture, and Redazo/
# with four control sets, set 2's picture and the PROGRAMS given) and the settings file
# in the folder Microsoft/FS9 of the application-data folder APPDATA.
lay_demo_files() {
    local simulator=$1 appdata=$2
    shift 2
    local settings=$appdata/Microsoft/FS9
    mkdir -p "$simulator/Uires" "$simulator/Redazo" "$settings"
    # FS9 writes its files with CRLF line ends.
    sed 's/$/\r/' scripts/demo/fs9.cfg >"$settings/fs9.cfg"
    local n
    for n in 1 2 3 4; do
        sed 's/$/\r/' "scripts/demo/$n.cfg" >"$simulator/Redazo/$n.cfg"
    done
    write_bmp "$simulator/Uires/dlgsplash.bmp" 160 100 40 60 120
    write_bmp "$simulator/Redazo/2.bmp" 160 100 200 120 30
    if [ $# -gt 0 ]; then
        cp "$@" "$simulator/Redazo/"
    fi
}

# Waits (up to 30 s) for a visible window whose title matches PATTERN; prints its id.
wait_window() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
    if [ -z "$id" ]; then
        echo "demo: no window titled '$1' appeared" >&2
        return 1
    fi
    echo "$id"
}

# Gives WINDOW the keyboard focus and presses KEY in it.
press_key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool key --clearmodifiers "$2"
}

# Saves a picture of WINDOW as FILE (PNG).
screenshot() {
    sleep 0.5 # let the window finish painting
    import -window "$1" "$2"
    echo "Screenshot: $2"
}

# The scripted demo, run inside an X server without a window manager: starts Redazo on
# the sample prefix under DEMO, answers the start-up warning, switches to the
# alternative set with a click, answers the ready box, shows what changed and exits.
demo_session() {
    local demo=$1
    local prefix=$demo/prefix
    local program=$prefix/drive_c/FS9/Redazo/redazo
    local settings=$prefix/drive_c/users/pilot/AppData/Roaming/Microsoft/FS9
    export XDG_RUNTIME_DIR=$demo/runtime
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    WINEPREFIX=$prefix "$program" &
    local pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT

    local warning main ready
    warning=$(wait_window '0x003')
    echo "Redazo warns that fs9.exe is missing (no simulator in the sample); answering OK."
    press_key "$warning" Return

    main=$(wait_window '^Redazo$')
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    screenshot "$main" "$demo/window-before.png"

    echo "Clicking the alternative-set button (set 2)."
    xdotool mousemove --window "$main" 162 262 click 1
    ready=$(wait_window 'готово')
    screenshot "$ready" "$demo/ready-box.png"
    press_key "$ready" Return
    screenshot "$main" "$demo/window-after.png"

    echo
    echo "What the switch changed in fs9.cfg (against the backup fs9.backup):"
    diff -u --strip-trailing-cr --label fs9.backup --label fs9.cfg \
        "$settings/fs9.backup" "$settings/fs9.cfg" || true
    echo

    echo "Pressing Esc to end Redazo."
    press_key "$main" Escape
    local code=0
    timeout 10 tail --pid="$pid" -f /dev/null || { echo "demo: Redazo did not end" >&2; return 1; }
    wait "$pid" || code=$?
    trap - EXIT
    echo "Redazo ended with exit code $code."
    return "$code"
}
