#pragma once

#include <string>

#include "platform/RegistryValue.h"

namespace platform {

// The value "AppData" of the current user's key
// "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders": the Windows path of
// the per-user application-data folder, taken as stored (an expandable string is not
// expanded). On Linux it is read from the user registry file "user.reg" of the Wine prefix
// `prefix`; on Windows from the registry itself (`prefix` is not used), opening the key for
// full access and creating it when it is missing.
RegistryValue ReadAppData(const std::string& prefix);

// Where ReadAppData reads, for a message: the registry file, or the registry key.
std::string AppDataSource(const std::string& prefix);

}  // namespace platform
