#include "switcher/WriteProbe.h"

#include "platform/ProfileFile.h"

namespace switcher {

namespace {
constexpr char kSection[] = "IO";
constexpr char kKey[] = "TEST";
constexpr char kWritten[] = "true";
constexpr char kLeft[] = "Done";
}  // namespace

platform::Status ProbeWrite(const std::string& settingsFile, profile::ProfileDocument& settings) {
    if (platform::Status written =
            platform::WriteProfileString(settingsFile, kSection, kKey, kWritten);
        !written) {
        return written;
    }
    // The file read back is the one "Done" is written into: as the per-call
    // read and write would do it, with one reading of the file for both.
    const bool readable = static_cast<bool>(platform::LoadProfile(settingsFile, settings));
    const std::string readBack = readable ? settings.ReadString(kSection, kKey, "false") : "false";
    platform::Status written = platform::Status::Ok();
    if (readable) {
        LeaveProbeDone(settings);
        written = platform::SaveProfile(settingsFile, settings);
    } else {
        written = platform::WriteProfileString(settingsFile, kSection, kKey, kLeft, &settings);
    }
    if (!written) {
        return written;
    }
    if (readBack != kWritten) {
        return platform::Status::FileError(
            settingsFile, 0, platform::FailureKind::WrongReadBack,
            std::string("[IO] TEST read back \"") + readBack + "\", not \"true\"");
    }
    return platform::Status::Ok();
}

void LeaveProbeDone(profile::ProfileDocument& settings) {
    settings.WriteString(kSection, kKey, kLeft);
}

}  // namespace switcher
