#pragma once

#include <sys/vfs.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// The type of the file system `folder` lies on, as /proc/self/mounts names it
// ("ext4", "tmpfs", "overlay", ...), with its mount point; from statfs when
// the mount table cannot be read.
inline std::string FileSystemName(const std::filesystem::path& folder) {
    std::error_code error;
    const std::string path = std::filesystem::canonical(folder, error).string();
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    std::string bestPoint;
    std::string bestType;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type)) {
            continue;
        }
        // The mount table writes a space in a path as \040.
        for (size_t at = point.find("\\040"); at != std::string::npos; at = point.find("\\040")) {
            point.replace(at, 4, " ");
        }
        const bool contains = point == "/" || path == point || (path.rfind(point + "/", 0) == 0);
        if (contains && point.size() >= bestPoint.size()) {
            bestPoint = point;
            bestType = type;
        }
    }
    if (!bestType.empty()) {
        return bestType + " (" + bestPoint + ")";
    }
    struct statfs info;
    if (statfs(folder.c_str(), &info) != 0) {
        return "unknown";
    }
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0x01021994UL:
            return "tmpfs";
        case 0xEF53UL:
            return "ext2/3/4";
        case 0x794C7630UL:
            return "overlay";
        case 0x9123683EUL:
            return "btrfs";
        case 0x58465342UL:
            return "xfs";
        default: {
            std::ostringstream name;
            name << "f_type 0x" << std::hex << info.f_type;
            return name.str();
        }
    }
}

}  // namespace bench
