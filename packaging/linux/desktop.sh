# Redazo's entry in the desktop's application menu, for redazo-setup: one freedesktop
# desktop entry per simulator folder that starts the `redazo` set up there, with an action
# for each control set there that switches straight to it (`redazo N`), and, when
# redazo-setup runs from the source tree, the icon in the user's hicolor icon theme, shared
# by all of them (the Debian package puts it into the system's theme instead).

# The sizes of the icon, as redazo-artwork makes them into window/resources.
DESKTOP_ICON_SIZES=(16 24 32 48 64 128 256)

# Where the user's menu entries and icons go: XDG_DATA_HOME when it is set to an absolute
# path (a relative one is to be ignored), else ~/.local/share.
desktop_data_home() {
    if [[ ${XDG_DATA_HOME:-} == /* ]]; then
        printf '%s\n' "$XDG_DATA_HOME"
    elif [ -n "${HOME:-}" ]; then
        printf '%s\n' "$HOME/.local/share"
    else
        echo "redazo-setup: neither XDG_DATA_HOME nor HOME is set: no place for the menu entry" >&2
        return 1
    fi
}

# The file name of the menu entry for FOLDER (absolute): "redazo-", the folder's own name
# in lowercase ASCII letters and digits with a "-" for each run of anything else, then
# "-" and 8 hex digits of the SHA-256 of the full path, so folders of the same name in
# different places keep entries of their own: "redazo-flight-simulator-9-1f0c33a2.desktop".
desktop_entry_name() {
    local folder=$1 slug hash
    slug=$(printf '%s' "${folder##*/}" | LC_ALL=C tr -c 'A-Za-z0-9' '-' |
        LC_ALL=C tr '[:upper:]' '[:lower:]' | LC_ALL=C tr -s '-')
    slug=${slug#-}
    slug=${slug:0:40}
    slug=${slug%-}
    [ -n "$slug" ] || slug=simulator
    hash=$(printf '%s' "$folder" | sha256sum | cut -c1-8)
    printf 'redazo-%s-%s.desktop\n' "$slug" "$hash"
}

# TEXT as the value of a string key: a backslash is written as two. Values that would hold
# a control character are refused before (desktop_path_is_plain).
desktop_string() {
    local s=$1
    printf '%s' "${s//\\/\\\\}"
}

# ARGUMENT as one argument of the Exec key: in double quotes, with ", `, $ and \ escaped by
# a backslash; % doubled, as a lone % starts a field code; then, as for every string value,
# each backslash doubled. "/a b/50% $x" becomes "/a b/50%% \\$x".
desktop_exec_argument() {
    local s=$1
    s=${s//\\/\\\\}
    s=${s//\"/\\\"}
    s=${s//\`/\\\`}
    s=${s//\$/\\\$}
    s=${s//[%]/%%}
    desktop_string "\"$s\""
}

# Whether PATH can go into a desktop entry: no control characters (a line break would end
# the value; the others are not allowed in one).
desktop_path_is_plain() {
    [[ $1 != *[[:cntrl:]]* ]]
}

# The numbers of the control sets in PROGRAM-FOLDER, 1 to 10, one a line: those with a
# file N.cfg there, its name matched without regard to case, as Redazo matches it.
desktop_set_numbers() {
    local folder=$1 number
    for number in 1 2 3 4 5 6 7 8 9 10; do
        if find "$folder" -maxdepth 1 -iname "$number.cfg" 2>/dev/null | grep -q .; then
            printf '%s\n' "$number"
        fi
    done
}

# The name of the menu's action for set NUMBER, in English, or in Russian with "ru", as the
# window names its buttons.
desktop_action_name() {
    local number=$1 language=${2:-}
    case $language:$number in
    ru:1) echo "Основные настройки управления" ;;
    ru:2) echo "Альтернативные настройки управления" ;;
    ru:*) echo "Другие настройки управления — $number" ;;
    *:1) echo "Primary controls" ;;
    *:2) echo "Alternative controls" ;;
    *) echo "Other controls — $number" ;;
    esac
}

# Runs a cache tool when it is there; its failure is reported, never fatal: the menu then
# shows the change after the next login.
desktop_refresh() {
    local tool=$1
    shift
    command -v "$tool" >/dev/null 2>&1 || return 0
    "$tool" "$@" || echo "Note: $tool failed; the menu may show the change only after the next login." >&2
}

# Brings the caches of the user's menu and icon theme up to date, where there are such
# caches: a new one would be left behind by --remove, and would have to be kept up to date
# by every program that adds an entry or an icon there later.
desktop_refresh_menus() {
    local data=$1
    if [ -f "$data/applications/mimeinfo.cache" ]; then
        desktop_refresh update-desktop-database -q "$data/applications"
    fi
    if [ -f "$data/icons/hicolor/icon-theme.cache" ]; then
        desktop_refresh gtk-update-icon-cache -q -t -f "$data/icons/hicolor"
    fi
}

# Adds the menu entry for the simulator folder FOLDER (absolute, as the pilot names it),
# which starts FOLDER/Redazo/redazo, and the icon from RESOURCES unless that is empty. Each
# further argument NAME=VALUE is set in the program's environment by the entry (such as
# the WINEPREFIX of a folder that lies in no prefix). The entry's actions (its menu's own
# items, freedesktop's Desktop Action groups) start the same command with a set's number,
# one for each set in FOLDER/Redazo now; an entry made again brings them up to date. Sets
# DESKTOP_ENTRY to the entry's path, and DESKTOP_ACTION_SETS to the sets' numbers.
desktop_install() {
    local folder=$1 resources=$2
    shift 2
    local data apps program temporary size exec variables=("$@") variable number
    data=$(desktop_data_home)
    apps=$data/applications
    program=$folder/Redazo/redazo
    DESKTOP_ENTRY=$apps/$(desktop_entry_name "$folder")

    exec=
    if [ ${#variables[@]} -gt 0 ]; then
        exec=env
        for variable in "${variables[@]}"; do
            exec+=" $(desktop_exec_argument "$variable")"
        done
        exec+=" "
    fi
    exec+=$(desktop_exec_argument "$program")

    if [ -n "$resources" ]; then
        for size in "${DESKTOP_ICON_SIZES[@]}"; do
            install -m 0644 -D "$resources/redazo-$size.png" \
                "$data/icons/hicolor/${size}x${size}/apps/redazo.png"
        done
    fi

    mapfile -t DESKTOP_ACTION_SETS < <(desktop_set_numbers "$folder/Redazo")

    mkdir -p "$apps"
    temporary=$(mktemp "$apps/.redazo-XXXXXX")
    {
        # The pilot's language is the window's, Russian, beside the English values.
        echo "[Desktop Entry]"
        echo "Type=Application"
        echo "Version=1.4"
        echo "Name=$(desktop_string "Redazo (${folder##*/})")"
        echo "Name[ru]=$(desktop_string "Redazo (${folder##*/})")"
        echo "GenericName=Controls switcher"
        echo "GenericName[ru]=Переключатель настроек управления"
        echo "Comment=$(desktop_string "Switch the controls of the simulator in $folder")"
        echo "Comment[ru]=$(desktop_string "Переключение настроек управления симулятора в $folder")"
        echo "Exec=$exec"
        echo "TryExec=$(desktop_string "$program")"
        echo "Icon=redazo"
        echo "Terminal=false"
        echo "Categories=Game;Simulation;"
        if [ ${#DESKTOP_ACTION_SETS[@]} -gt 0 ]; then
            echo "Actions=$(printf 'set%s;' "${DESKTOP_ACTION_SETS[@]}")"
        fi
        for number in "${DESKTOP_ACTION_SETS[@]}"; do
            echo
            echo "[Desktop Action set$number]"
            echo "Name=$(desktop_action_name "$number")"
            echo "Name[ru]=$(desktop_action_name "$number" ru)"
            echo "Exec=$exec $number"
            echo "Icon=redazo"
        done
    } >"$temporary"
    chmod 0644 "$temporary"
    mv -f "$temporary" "$DESKTOP_ENTRY"
    desktop_refresh_menus "$data"
}

# Takes away the menu entry of FOLDER, and the icon in the user's theme when no other
# Redazo entry is left. Tells what it did.
desktop_remove() {
    local folder=$1
    local data apps entry size others icons icon
    data=$(desktop_data_home)
    apps=$data/applications
    entry=$apps/$(desktop_entry_name "$folder")
    if [ -e "$entry" ]; then
        rm -f "$entry"
        echo "Removed the menu entry $entry"
    else
        echo "There is no Redazo menu entry for $folder (looked for $entry)."
    fi
    others=$(find "$apps" -maxdepth 1 -name 'redazo-*.desktop' 2>/dev/null | wc -l)
    icons=()
    for size in "${DESKTOP_ICON_SIZES[@]}"; do
        icon=$data/icons/hicolor/${size}x${size}/apps/redazo.png
        if [ -e "$icon" ]; then icons+=("$icon"); fi
    done
    if [ ${#icons[@]} -eq 0 ]; then
        :
    elif [ "$others" -eq 0 ]; then
        rm -f "${icons[@]}"
        echo "Removed Redazo's icon from $data/icons/hicolor"
    else
        echo "Redazo's icon stays: $others other Redazo menu entries use it."
    fi
    desktop_refresh_menus "$data"
}
