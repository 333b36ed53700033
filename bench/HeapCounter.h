#pragma once

#include <cstddef>

namespace bench {

// Measures the most heap bytes in use at one time while it lives, as the
// allocator hands the blocks out, through the global operator new and delete
// of the benchmark program (HeapCounter.cpp). Nothing is counted outside one,
// so timed runs pay nothing. One at a time; what is measured should free only
// blocks it allocated itself.
class HeapPeak {
  public:
    HeapPeak();
    ~HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    size_t Bytes() const;
};

}  // namespace bench
