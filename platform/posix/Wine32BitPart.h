#pragma once

#include <string>

// Whether a Wine can run 32-bit Windows programs, such as FS9: it has a 32-bit part. Told
// from the files the Wine program lies among, without running it:
//
// - Debian's (and Ubuntu's) layout: `wine` in /usr/bin (a link to `wine-stable`, or
//   `wine-development`), a wrapper that runs /usr/lib/wine/wine, the 32-bit loader of the
//   package wine32 (i386 architecture), when it is there, else /usr/lib/wine/wine64. A
//   Wine of this layout has a 32-bit part when /usr/lib/wine/wine exists, or when a 32-bit
//   ntdll.dll lies in i386-windows of its library folders (a Wine that runs 32-bit
//   programs in a 64-bit build); else it has none. Debian's amd64 libwine brings an
//   i386-windows folder holding only zlib1.dll: that folder alone proves nothing.
// - Any other Wine is taken as a folder of its own, as the launchers' runners, WineHQ's
//   packages (/opt/wine-stable), Proton and other systems' packages lay it out:
//   `<folder>/bin/wine` (after symbolic links), its Windows libraries in
//   `<folder>/lib/wine/i386-windows/` and `x86_64-windows/` (or lib32/, lib64/). It has a
//   32-bit part when a 32-bit ntdll.dll (PE, machine i386) lies in an i386-windows folder
//   there; it has none when a 64-bit ntdll.dll lies in an x86_64-windows folder and no
//   32-bit one does. Any other layout (older Wines keep ntdll.dll.so) cannot be told.
namespace platform {

enum class Wine32BitPart {
    Present,
    Absent,
    Unknown  // the Wine's layout does not tell
};

// Whether the Wine program `wine` (a path) has a 32-bit part. Debian's layout is looked
// for under `root` (its /usr/bin and /usr/lib), which tests lay out in a folder of their own.
Wine32BitPart FindWine32BitPart(const std::string& wine, const std::string& root = "/");

// Whether `wine` is Debian's wrapper (the first layout above): then Debian's package
// wine32 is its 32-bit part.
bool IsDebianWine(const std::string& wine, const std::string& root = "/");

}  // namespace platform
