#pragma once

#include <string>
#include <string_view>

#include "platform/Status.h"

namespace platform {

// A file of a new name of its own, written and flushed to disk by its maker before it
// takes the place of another file. While it is open no other program may delete it: that
// tells a temporary file being written from one a killed writer left behind (see
// RemoveLeftovers). Unless kept, it is removed again when the object ends.
class NewFile {
  public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the file "<stem>XXXXXX", six letters of its own after `stem` (a path). A
    // failure is told for `shown`.
    Status Create(const std::string& stem, const std::string& shown);

    // Writes all of `bytes`. When `blockPoint` is given, the test hook is called there with
    // `hookPath` after every block written, and may fail the write.
    Status Write(std::string_view bytes, const std::string& shown, const char* blockPoint = nullptr,
                 const std::string& hookPath = {});
    // Flushes what was written to disk.
    Status Flush(const std::string& shown);
    // Gives the file these attributes (FILE_ATTRIBUTE_*; 0 for none).
    Status SetAttributes(unsigned long attributes, const std::string& shown);

    // Closes the file and renames it over `target`, replacing what is there, the rename
    // itself written through to disk. The file is then the target's and no longer ours.
    Status RenameOver(const std::string& target, const std::string& shown);
    // The same for a name that must be free: a file there stays, and the call fails
    // with EEXIST.
    Status RenameToFreeName(const std::string& target, const std::string& shown);

    // The file stays on disk, whatever happens from now on.
    void Keep() { kept_ = true; }

    const std::string& path() const { return path_; }

  private:
    void Close();
    Status Rename(const std::string& target, const std::string& shown, unsigned long flags);

    void* handle_ = nullptr;
    std::string path_;
    bool kept_ = false;
};

// Removes the files "<stem>XXXXXX" that a writer killed mid-way left: those that nobody
// holds open. One still open is being written right now and stays. Tidying only:
// whatever cannot be removed is left as it is.
void RemoveLeftovers(const std::string& stem);

}  // namespace platform
