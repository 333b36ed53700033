#pragma once

#include <QFont>

namespace window {

// The window's font: a small bold sans face, 9 pixels high, with Cyrillic letters. The
// face ships inside the program (DejaVu Sans Bold), so the window looks the same on
// every machine; it is never scaled with the desktop's font or DPI settings.
QFont WindowFont();

}  // namespace window
