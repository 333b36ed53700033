#pragma once

namespace platform {

// Makes every library the process loads from now on, the system's own libraries' loads
// included, come from the system's folder (System32) only, never from the program's folder
// or the current one. The setup lets every user write to the program's folder, so that
// sets can be saved there; a library laid there must not be loaded by the program,
// which an administrator may run too. The libraries the program imports are the system's
// known ones and come from System32 anyway. False when the system cannot restrict the
// search (Windows 7 without its update KB2533623); nothing is changed then.
bool LoadLibrariesFromSystemOnly();

}  // namespace platform
