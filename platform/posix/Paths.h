#pragma once

#include <string>
#include <vector>

// The path helpers of the Linux code: how two paths are compared, a folder's path written
// one way, a name joined to its folder.
namespace platform {

// Whether both paths exist and name one file or folder (by its identity: device and
// inode, after symbolic links).
bool SameFile(const std::string& a, const std::string& b);

// Whether the two paths name the same file or folder: SameFile where both exist, else as
// written, "." and ".." parts, repeated and trailing "/" aside.
bool SamePath(const std::string& a, const std::string& b);

// Appends `path` to `paths` unless one of them is the SamePath already.
void AddOnce(std::vector<std::string>& paths, const std::string& path);

// `path` without trailing "/": "/home/pilot/" gives "/home/pilot"; "/" stays "/".
std::string WithoutTrailingSlashes(std::string path);

// The path of `name` in `folder`: "<folder>/<name>", "/<name>" in the root.
std::string PathIn(const std::string& folder, const std::string& name);

// Whether `path` lies in `folder` or is it, after symbolic links where they can be
// followed.
bool LiesIn(const std::string& path, const std::string& folder);

}  // namespace platform
