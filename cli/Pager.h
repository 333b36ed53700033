#pragma once

#include <string>
#include <string_view>

namespace cli {

// Shows `text` through the pager command `pager` (run by /bin/sh, as git runs
// $PAGER), which writes to our standard output; waits until the pager ends.
// LESS is set to "FRX" when it is not set, so that less passes colours and
// quits at once on a short text. False when the pager cannot be started; a
// pager that quits before reading everything is no failure. Windows has no
// pager: false there.
bool ShowThroughPager(const std::string& pager, std::string_view text);

}  // namespace cli
