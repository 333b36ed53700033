#pragma once

#include "gradientbutton/Color.h"
#include "gradientbutton/Pixel.h"

namespace gradientbutton {

// The pixel that a colour draws in. A fixed colour gives its three bytes; a system
// colour is looked up in a fixed table of the classic Windows colours (button highlight
// white, button shadow grey, window text black, ...), never in the desktop theme, so the
// button looks the same on every machine. An index the table does not know draws black.
Pixel ResolveColor(Color color);

}  // namespace gradientbutton
