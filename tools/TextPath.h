#pragma once

#include <QPainterPath>
#include <QString>

namespace artwork {

// The outline of `text` set in the font file `fontFile` at `pixelSize`, starting at (0, 0)
// on the baseline, with the font's own kerning and `tracking` extra pixels between letters.
// The font is read straight from its file with design metrics and no hinting, so neither the
// fonts installed on the machine nor their settings change the result. Throws when the file
// is no usable font or lacks a letter.
QPainterPath TextPath(const QString& fontFile, double pixelSize, const QString& text,
                      double tracking);

}  // namespace artwork
