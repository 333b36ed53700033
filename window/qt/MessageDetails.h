#pragma once

namespace window {

// Gives the button of a message box that shows and hides its details Russian texts,
// like every other text of the program. Installed once; later calls do nothing.
void InstallDetailsButtonTexts();

}  // namespace window
