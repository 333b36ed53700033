#pragma once

#include <string>
#include <vector>

namespace platform {

// The simulator folders of one Wine prefix, as FS9's setup left them.
struct SimulatorSearch {
    // Unix paths of folders holding "fs9.exe" (in any letter case), without a trailing
    // "/", sorted; none when none was found.
    std::vector<std::string> folders;
    bool fromRegistry = false;  // the folders are those the registry names
    // Why a folder the registry names was not taken, or why the registry could not be
    // read: one line each, for warnings.
    std::vector<std::string> notes;
};

// The keys FS9's setup writes its folder to in the prefix's machine registry
// ("<prefix>/system.reg"): the 32-bit view of a 64-bit prefix, then the key itself.
inline constexpr const char* kSimulatorKeys[] = {
    "Software\\Wow6432Node\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
    "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0",
};
inline constexpr char kSimulatorFolderValue[] = "EXE Path";

// Looks for FS9 in the Wine prefix `prefix`: the folders that the value "EXE Path" of
// either key names (a folder, or the path of fs9.exe in it), translated into the
// prefix, where they hold fs9.exe; when there are none, every folder below
// "<prefix>/drive_c" that holds fs9.exe, never entering a symbolic link (Wine links the
// user's folders to the home folder). A folder is named through the prefix's own
// "drive_c" where its drive leads there. Reads only; unreadable folders are passed over.
SimulatorSearch FindSimulatorFolders(const std::string& prefix);

// Whether `folder` holds a file named "fs9.exe" in any letter case (a link to one counts).
bool HoldsSimulator(const std::string& folder);

}  // namespace platform
