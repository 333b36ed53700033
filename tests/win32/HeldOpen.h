#pragma once

#include <string>

// A file held open by "another program", as the simulator may hold "fs9.cfg": for
// reading, sharing with others only what `share` allows (FILE_SHARE_*; 0: nothing, so
// that nobody may read, write, rename or delete it). Closed when the object ends.
class HeldOpen {
  public:
    explicit HeldOpen(const std::string& path, unsigned long share = 0);
    ~HeldOpen();
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    // False when the file could not be opened so.
    bool held() const { return handle_ != nullptr; }

  private:
    void* handle_ = nullptr;
};
