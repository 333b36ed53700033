/*
 * Turns a file's write bits off or on, and tells whether none remain set.
 */
#include "ReadOnly.h"

#include <sys/stat.h>

void MakeReadOnly(const std::string& path) {
    chmod(path.c_str(), 0444);
}

void MakeWritable(const std::string& path) {
    chmod(path.c_str(), 0644);
}

bool IsReadOnly(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}
