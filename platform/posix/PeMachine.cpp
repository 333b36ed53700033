#include "platform/posix/PeMachine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

constexpr off_t kNewHeaderOffset = 0x3C;  // e_lfanew: where the PE signature lies
constexpr uint16_t kMachineI386 = 0x014C;
constexpr uint16_t kMachineX86_64 = 0x8664;

// Reads exactly `size` bytes at `offset` of `fd`; false when the file ends first.
bool ReadAt(int fd, off_t offset, unsigned char* bytes, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = pread(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (got <= 0) {
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

uint32_t LittleEndian(const unsigned char* bytes, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

PeMachine MachineOf(int fd) {
    unsigned char mz[2];
    unsigned char offset[4];
    if (!ReadAt(fd, 0, mz, sizeof mz) || mz[0] != 'M' || mz[1] != 'Z' ||
        !ReadAt(fd, kNewHeaderOffset, offset, sizeof offset)) {
        return PeMachine::Unknown;
    }
    unsigned char pe[6];
    if (!ReadAt(fd, static_cast<off_t>(LittleEndian(offset, 4)), pe, sizeof pe) || pe[0] != 'P' ||
        pe[1] != 'E' || pe[2] != 0 || pe[3] != 0) {
        return PeMachine::Unknown;
    }
    switch (LittleEndian(pe + 4, 2)) {
        case kMachineI386:
            return PeMachine::I386;
        case kMachineX86_64:
            return PeMachine::X86_64;
        default:
            return PeMachine::Unknown;
    }
}

}  // namespace

PeMachine ReadPeMachine(const std::string& path) {
    // O_NONBLOCK: a FIFO in the program's place must not hold the caller up.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return PeMachine::Unknown;
    }
    const PeMachine machine = MachineOf(fd);
    close(fd);
    return machine;
}

std::string_view PeMachineName(PeMachine machine) {
    switch (machine) {
        case PeMachine::I386:
            return "i386";
        case PeMachine::X86_64:
            return "x86-64";
        case PeMachine::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace platform
