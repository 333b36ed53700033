/*
 * Builds the window's font from a face registered once from the program's resources. If
 * registration yields no family, it falls back to the family name DejaVu Sans.
 */
#include "window/qt/WindowFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace window {

namespace {

QString ShippedFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/redazo/DejaVuSans-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    return family;
}

}  // namespace

QFont WindowFont() {
    QFont font(ShippedFamily());
    // Pixel size rather than points, so the desktop's DPI does not change it.
    font.setPixelSize(9);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace window
