#include "switcher/SampleFolders.h"

#include <cstdio>
#include <filesystem>

#include "switcher/posix/UserReg.h"

// On Linux everything lies in the folder: no part of its own.
struct SampleFolders::SystemPart {};

namespace {

// `text` as user.reg writes it between quotes.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

SampleFolders::SampleFolders() {
    std::filesystem::create_directories(dir.path() / "drive_c/FS9/Redazo");
    std::filesystem::create_directories(dir.path() / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", dir.path() / "dosdevices/c:");
    std::filesystem::create_directories(dir.path() /
                                        "drive_c/users/pilot/AppData/Roaming/Microsoft/FS9");
    SetAppDataText("C:\\users\\pilot\\AppData\\Roaming");
}

SampleFolders::~SampleFolders() = default;

void SampleFolders::SetAppDataText(const std::string& text) {
    WriteUserReg(Prefix(), Quoted(text));
}

void SampleFolders::SetAppDataExpandableText(const std::string& text) {
    WriteUserReg(Prefix(), "str(2):" + Quoted(text));
}

void SampleFolders::RemoveAppData() {
    WriteUserReg(Prefix(), "");
}

void SampleFolders::SetAppDataNumber(uint32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "dword:%08x", number);
    WriteUserReg(Prefix(), text);
}

std::string SampleFolders::Prefix() const {
    return dir.path().string();
}
std::string SampleFolders::ProgramDir() const {
    return dir / "drive_c/FS9/Redazo";
}
std::string SampleFolders::SimulatorDir() const {
    return dir / "drive_c/FS9";
}
std::string SampleFolders::SettingsDir() const {
    return dir / "dosdevices/c:/users/pilot/AppData/Roaming/Microsoft/FS9";
}

switcher::Environment SampleFolders::Environment() const {
    return switcher::Environment{ProgramDir() + "/redazo", Prefix()};
}
