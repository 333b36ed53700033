#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace cli {

// The length of the longest beginning of `text` that does not end inside a
// UTF-8 sequence: what can be converted now, the rest waiting for the bytes
// still to come. Bytes that are no UTF-8 count as whole characters.
size_t CompleteUtf8Length(std::string_view text);

// Standard output or error of redazo-cli on Windows. Our texts are UTF-8. A
// console gets them as UTF-16 through WriteConsoleW, so that it shows every
// letter whatever its code page; a file or a pipe gets the UTF-8 bytes as they
// are, through the C library's stream in binary mode (no "\n" to "\r\n"
// translation: output and diffs of CR LF files stay byte for byte).
class StandardStream {
  public:
    // `handle` is STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; `library` std::cout or
    // std::cerr, the same stream as the C library sees it.
    StandardStream(unsigned long handle, std::ostream& library);
    ~StandardStream();
    StandardStream(const StandardStream&) = delete;
    StandardStream& operator=(const StandardStream&) = delete;

    std::ostream& Stream() { return console_ ? *console_ : library_; }
    bool IsConsole() const { return console_ != nullptr; }
    // Makes a console take ANSI escape sequences (Windows 10 and later); false
    // when it cannot, or when this is no console. The console's mode is set
    // back when the stream goes.
    bool EnableColors();

  private:
    std::ostream& library_;
    void* handle_;
    std::unique_ptr<std::streambuf> buffer_;
    std::unique_ptr<std::ostream> console_;
    unsigned long savedMode_ = 0;
    bool modeChanged_ = false;
};

}  // namespace cli
