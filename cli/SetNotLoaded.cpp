#include "cli/Commands.h"
#include "switcher/Messages.h"

namespace cli {

void SaySetNotLoaded(int set, const switcher::LoadedSet& loaded, Output& output) {
    if (loaded.result == switcher::LoadedSet::Result::Refused) {
        // The switch refuses such a set (UTF-16, NUL bytes); so do check, diff and list.
        output.Error("set " + switcher::NumberText(set) +
                     " cannot be applied: " + loaded.failure.message());
        return;
    }
    output.Error(loaded.failure.message());
}

}  // namespace cli
