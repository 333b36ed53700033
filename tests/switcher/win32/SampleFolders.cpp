#include "switcher/SampleFolders.h"

#include <filesystem>

#include "platform/FsPath.h"
#include "win32/ScratchRegistry.h"

struct SampleFolders::SystemPart {
    ScratchCurrentUser registry;
};

namespace {

// The application-data folder the registry names, in the installation's folder.
std::string AppDataDir(const TempDir& dir) {
    return dir / "Users\\\xD0\x9F\xD0\xB8\xD0\xBB\xD0\xBE\xD1\x82\\AppData\\Roaming";
}

}  // namespace

SampleFolders::SampleFolders() : system_(std::make_unique<SystemPart>()) {
    std::filesystem::create_directories(platform::FsPath(ProgramDir()));
    std::filesystem::create_directories(platform::FsPath(SettingsDir()));
    SetAppDataText(AppDataDir(dir));
}

SampleFolders::~SampleFolders() = default;

void SampleFolders::SetAppDataText(const std::string& text) {
    system_->registry.SetAppDataText(text, REG_SZ);
}

void SampleFolders::SetAppDataExpandableText(const std::string& text) {
    system_->registry.SetAppDataText(text, REG_EXPAND_SZ);
}

void SampleFolders::RemoveAppData() {
    system_->registry.RemoveAppData();
}

void SampleFolders::SetAppDataNumber(uint32_t number) {
    system_->registry.SetAppDataNumber(number);
}

std::string SampleFolders::Prefix() const {
    return {};
}
std::string SampleFolders::ProgramDir() const {
    return dir / "FS9\\Redazo";
}
std::string SampleFolders::SimulatorDir() const {
    return dir / "FS9";
}
std::string SampleFolders::SettingsDir() const {
    return AppDataDir(dir) + "\\Microsoft\\FS9";
}

switcher::Environment SampleFolders::Environment() const {
    return switcher::Environment{ProgramDir() + "\\redazo.exe", Prefix()};
}
