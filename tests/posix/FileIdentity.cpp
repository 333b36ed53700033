/*
 * Gives a file's inode number, or 0 when stat fails.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

uint64_t FileIdentity(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        return 0;
    }
    return static_cast<uint64_t>(st.st_ino);
}
