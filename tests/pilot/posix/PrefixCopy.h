#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Makes `root` a Wine prefix like `from`, the Windows build's test prefix. Wine writes only
// the files at its top (the registry), so those are copied; everything below is linked to
// the original, or copied where the file system cannot link.
inline void CopyPrefix(const std::string& from, const std::string& root) {
    namespace fs = std::filesystem;
    fs::create_directories(root);
    for (auto it = fs::recursive_directory_iterator(from); it != fs::end(it); ++it) {
        const fs::path target = root / it->path().lexically_relative(from);
        if (it->is_symlink()) {
            fs::copy_symlink(it->path(), target);
        } else if (it->is_directory()) {
            fs::create_directories(target);
        } else if (it.depth() == 0) {
            fs::copy_file(it->path(), target);
        } else {
            std::error_code error;
            fs::create_hard_link(it->path(), target, error);
            if (error) {
                fs::copy_file(it->path(), target);
            }
        }
    }
}
