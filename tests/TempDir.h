#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/FsPath.h"

// A fresh temporary folder for one test, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir() {
        // A new folder of a random name, made by us alone (0700 on POSIX systems).
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = "redazo-test-";
            for (int i = 0; i < 6; ++i) {
                name += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
            }
            const std::filesystem::path candidate = std::filesystem::temp_directory_path() / name;
            if (std::filesystem::create_directory(candidate)) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempDir() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        // What a test made read-only becomes writable again: Windows removes no read-only
        // file, and a read-only folder holds on to what is in it.
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (!it->is_symlink(ignored)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The full path of `name` (UTF-8) inside the folder, as UTF-8 text.
    std::string operator/(std::string_view name) const {
        return platform::Utf8Path(path_ / platform::FsPath(std::string(name)));
    }

  private:
    std::filesystem::path path_;
};

// Writes `bytes` to `path` exactly as given, creating folders on the way.
inline void WriteBytes(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(platform::FsPath(path).parent_path());
    std::ofstream out(platform::FsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The bytes of `path`, or an exception when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(platform::FsPath(path), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
