#include "gradientbutton/qt/Windows1251.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace gradientbutton {

QString DecodeWindows1251(std::string_view bytes) {
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace gradientbutton
