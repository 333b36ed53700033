/*
 * Lays out the glyph outlines of a string from left to right. Each glyph's path is shifted to the
 * running pen position, and the pen then moves by the glyph's kerned design advance plus the
 * tracking. Every character is checked before any path is built.
 */
#include "tools/TextPath.h"

#include <QFont>
#include <QRawFont>

#include <stdexcept>

namespace artwork {

QPainterPath TextPath(const QString& fontFile, double pixelSize, const QString& text,
                      double tracking) {
    const QRawFont font(fontFile, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) {
        throw std::runtime_error("cannot load the font " + fontFile.toStdString());
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    for (const QChar c : text) {
        if (!font.supportsCharacter(c)) {
            throw std::runtime_error("the font " + fontFile.toStdString() + " lacks a letter of " +
                                     text.toStdString());
        }
    }
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    QPainterPath path;
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        // Advances 10 and 12 with tracking 2 put the glyphs at 0 and 12. The tracking after the
        // last glyph only moves the pen, so it adds nothing to the path.
        x += advances[i].x() + tracking;
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

}  // namespace artwork
