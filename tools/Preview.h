#pragma once

#include <QString>

#include <string>

namespace artwork {

// PNG pictures for checking the artwork by eye, made from the finished files as Qt reads
// them: background.png; icon-16.png and icon-48.png (32-bit colour, actual size); and
// icons.png, all thirteen icon pictures four times enlarged on a checkerboard, one row per
// colour depth. Throws when a file cannot be read back or a picture cannot be written.
void WritePreviews(const std::string& bmp, const std::string& ico, const QString& folder);

}  // namespace artwork
