#include <windows.h>

#include "cli/win32/StandardStream.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "platform/win32/Utf16.h"

namespace cli {

namespace {

// The bytes a UTF-8 sequence with this first byte has; 1 for a byte that
// begins none.
size_t SequenceLength(unsigned char first) {
    if (first >= 0xC2 && first <= 0xDF) {
        return 2;
    }
    if (first >= 0xE0 && first <= 0xEF) {
        return 3;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        return 4;
    }
    return 1;
}

// Text for a console: kept until a flush, a full buffer, or the end, then
// written as UTF-16. A sequence cut at the end of a flush waits for its rest.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { Write(true); }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        pending_.push_back(traits_type::to_char_type(c));
        return pending_.size() >= kFlushAt && !Write(false) ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<size_t>(count));
        return pending_.size() >= kFlushAt && !Write(false) ? 0 : count;
    }
    int sync() override { return Write(false) ? 0 : -1; }

  private:
    static constexpr size_t kFlushAt = 8192;

    // Writes what is complete, or everything when `all`; false when the
    // console refused.
    bool Write(bool all) {
        const size_t complete = all ? pending_.size() : CompleteUtf8Length(pending_);
        const std::wstring wide =
            platform::Utf8ToWide(std::string_view(pending_).substr(0, complete));
        pending_.erase(0, complete);
        size_t done = 0;
        while (done < wide.size()) {
            // Older consoles take no more than some 30,000 characters a call.
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 8192));
            DWORD written = 0;
            if (!WriteConsoleW(console_, wide.data() + done, chunk, &written, nullptr) ||
                written == 0) {
                return false;
            }
            done += written;
        }
        return true;
    }

    HANDLE console_;
    std::string pending_;
};

}  // namespace

size_t CompleteUtf8Length(std::string_view text) {
    // A cut sequence can only be among the last three bytes.
    const size_t from = text.size() > 3 ? text.size() - 3 : 0;
    for (size_t i = text.size(); i > from; --i) {
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: look further back for its first
        }
        const size_t needed = SequenceLength(byte);
        return needed > text.size() - (i - 1) ? i - 1 : text.size();
    }
    return text.size();
}

StandardStream::StandardStream(unsigned long handle, std::ostream& library)
    : library_(library), handle_(GetStdHandle(handle)) {
    std::fflush(nullptr);
    _setmode(_fileno(handle == STD_ERROR_HANDLE ? stderr : stdout), _O_BINARY);
    DWORD mode = 0;
    if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr &&
        GetConsoleMode(static_cast<HANDLE>(handle_), &mode)) {
        savedMode_ = mode;
        buffer_ = std::make_unique<ConsoleBuffer>(static_cast<HANDLE>(handle_));
        console_ = std::make_unique<std::ostream>(buffer_.get());
    }
}

StandardStream::~StandardStream() {
    if (console_) {
        console_->flush();
    }
    if (modeChanged_) {
        SetConsoleMode(static_cast<HANDLE>(handle_), savedMode_);
    }
}

bool StandardStream::EnableColors() {
    if (!console_) {
        return false;
    }
    if (!modeChanged_ &&
        SetConsoleMode(static_cast<HANDLE>(handle_),
                       savedMode_ | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
        modeChanged_ = true;
    }
    DWORD mode = 0;
    return modeChanged_ && GetConsoleMode(static_cast<HANDLE>(handle_), &mode) &&
           (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace cli
