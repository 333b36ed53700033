# The packages of those named that are not installed, one a line.
missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || echo "$pkg"
    done
}

# Installs the Debian packages that are missing, only when something is missing, with an
# `apt-get update` first unless one ran already in this script or the one that started it
# (REDAZO_APT_UPDATED). Uses sudo when not run as root.
ensure_packages() {
    local missing=()
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    echo "Installing: ${missing[*]}"
    if [ -z "${REDAZO_APT_UPDATED:-}" ]; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
        export REDAZO_APT_UPDATED=1
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# What the build and the tests need; libyaml-cpp-dev reads the game launchers' records;
# desktop-file-utils checks the menu entry that scripts/install writes, and refreshes the
# menu's cache after it; dpkg-dev makes the Debian package (dpkg-shlibdeps for its Depends).
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    googletest libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
    qt6-base-dev libyaml-cpp-dev fonts-dejavu-core libasound2-dev desktop-file-utils dpkg-dev
)
# What scripts/run needs on top to run its demo without a display: a virtual X server,
# a stand-in for the user's mouse and keyboard, and screenshots.
RUN_PACKAGES=(xvfb xauth xdotool imagemagick)
# What the end-to-end tests need on top: the same X server and xdotool, xwd for the
# screenshots, Python for their driver, and the locales' sources, of which the tests of
# the Windows setup program's pages make Russian and German locales of their own.
E2E_PACKAGES=("${RUN_PACKAGES[@]}" x11-apps python3 locales)
# What .ci/run needs on top: clang with the libFuzzer runtime for the fuzz target,
# Valgrind for the memory check of the core tests, and lintian for the Debian package.
CI_PACKAGES=(clang libclang-rt-14-dev valgrind lintian)
# Wine, to run the Windows programs: `wine64` alone has no `wine`, `wineboot` or
# `wineserver` command; `wine` brings them. Without its preloader (wine64-preloader) Wine
# now and then finds the memory it must have at a fixed address already taken by its
# loader's randomised layout, and the program ends at once with status 1 ("failed to map
# the shared user data", which the tests' WINEDEBUG=-all hides): about one start in a
# thousand here, a few in every run of the Windows tests.
WINE_PACKAGES=(wine wine64 wine64-preloader)
# What the Windows build needs on top: the MinGW-w64 cross compiler with the posix
# thread model (GoogleTest needs std::mutex), GoogleTest's sources to build it for
# Windows, and Wine to run the Windows tests; the 32-bit compiler of the same kind builds
# the 32-bit stand-in simulator (FS9 is a 32-bit program), an amd64 package: never install
# wine32 to run it, which breaks every wine on a machine that cannot run 32-bit x86 code. Xvfb: the Windows tests run with an X server
# of their own, for Wine shows windows only with one. NSIS (makensis) builds the setup
# program.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest "${WINE_PACKAGES[@]}" xvfb nsis)
