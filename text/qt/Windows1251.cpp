#include "text/qt/Windows1251.h"

#include "text/Windows1251.h"

namespace text {

QString DecodeWindows1251(std::string_view bytes) {
    QString decoded;
    decoded.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        decoded += QChar(text::Windows1251Char(byte));
    }
    return decoded;
}

}  // namespace text
