/*
 * Replaces every global operator new and delete so that, while a HeapPeak lives, each block handed
 * out adds its usable size to a running total and each freed block subtracts it, with the highest
 * total kept as the peak. Outside a HeapPeak the shared flag is false and the operators only call
 * malloc, posix_memalign and free. Read Bytes before the HeapPeak goes out of scope.
 */
#include "HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Counted only while a HeapPeak measures, so that timed runs pay nothing.
std::atomic<bool> counting{false};
std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void* Counted(void* p) {
    if (p && counting.load(std::memory_order_relaxed)) {
        const auto size = static_cast<long long>(malloc_usable_size(p));
        const long long now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
        // Raises peak only when now is higher; a failed compare_exchange_weak reloads seen, so the
        // loop also stops once another thread has stored a value at least as high.
        long long seen = peak.load(std::memory_order_relaxed);
        while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void* Allocate(size_t size) {
    // A zero-byte request becomes one byte, since malloc(0) may return null, which OrThrow would
    // turn into bad_alloc.
    return Counted(std::malloc(size ? size : 1));
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    void* p = nullptr;
    // posix_memalign reports failure by its return value rather than the pointer, so the throwing
    // forms get nullptr here and throw.
    if (posix_memalign(&p, static_cast<size_t>(alignment), size ? size : 1) != 0) {
        return nullptr;
    }
    return Counted(p);
}

void Release(void* p) {
    if (p) {
        // A block allocated before counting began is subtracted without ever having been added,
        // which is why measured code should free only blocks it allocated itself.
        if (counting.load(std::memory_order_relaxed)) {
            inUse.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
        }
        std::free(p);
    }
}

void* OrThrow(void* p) {
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

}  // namespace

namespace bench {

HeapPeak::HeapPeak() {
    // Both totals are reset before counting is switched on, so nothing from an earlier HeapPeak
    // carries into this one.
    inUse.store(0, std::memory_order_relaxed);
    peak.store(0, std::memory_order_relaxed);
    counting.store(true, std::memory_order_relaxed);
}

HeapPeak::~HeapPeak() {
    counting.store(false, std::memory_order_relaxed);
}

size_t HeapPeak::Bytes() const {
    return static_cast<size_t>(peak.load(std::memory_order_relaxed));
}

}  // namespace bench

void* operator new(size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size passed to sized delete is ignored; Release measures the block itself, so the
// subtraction matches what Counted added.
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
// Aligned blocks come from posix_memalign and so go back through free like any other.
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(p);
}
