#include "platform/StartArchitecture.h"

#include "platform/PathResolver.h"
#include "platform/posix/PeMachine.h"
#include "platform/posix/PrefixArch.h"
#include "platform/posix/Wine32BitPart.h"

namespace platform {

StartArchitecture CheckStartArchitecture(const std::string& prefix, const SimulatorStart& start) {
    const PrefixArch prefixArch = ReadPrefixArch(prefix);
    const PeMachine machine = ReadPeMachine(ResolvePath(start.program));
    StartArchitecture found;
    found.prefixArch = PrefixArchName(prefixArch);
    found.simulatorArch = PeMachineName(machine);
    const bool needs32BitPart = machine == PeMachine::I386 || prefixArch == PrefixArch::Win32;
    if (needs32BitPart && start.problem && !start.wine.empty() &&
        FindWine32BitPart(start.wine) == Wine32BitPart::Absent) {
        found.wineLacks32BitPart = true;
        found.debianWine = IsDebianWine(start.wine);
    }
    return found;
}

}  // namespace platform
