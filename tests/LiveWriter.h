#pragma once

#include <string>

// A temporary file of ours held as the writer that made it holds it while it lives: on
// Linux under an exclusive lock (flock), on Windows open without sharing. A replacement
// of the same file must leave such a file alone. Let go when the object ends.
class LiveWriter {
  public:
    explicit LiveWriter(const std::string& temporary);
    ~LiveWriter();
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;

    // False when the file could not be held so.
    bool holds() const;

  private:
    long long handle_ = -1;
};
