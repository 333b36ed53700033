#pragma once

#include <cstdint>
#include <string>

namespace artwork {

// Appends little-endian numbers to a byte string, as the Windows file headers store them.
class ByteWriter {
  public:
    void U8(std::uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFF)); }
    void U16(std::uint32_t value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void S32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Zeros(std::size_t count) { bytes_.append(count, '\0'); }
    void Append(const std::string& bytes) { bytes_ += bytes; }

    std::size_t Size() const { return bytes_.size(); }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

}  // namespace artwork
