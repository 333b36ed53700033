#pragma once

#include <QIcon>

namespace window {

// Redazo's icon, in all the sizes that its file holds: the taskbar button's and every
// box's. Read on first use, not at start: reading it loads an image plugin, which
// would delay the window.
const QIcon& ApplicationIcon();

}  // namespace window
