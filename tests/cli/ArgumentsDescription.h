#pragma once

#include <string>

#include "cli/Arguments.h"

// A compact picture of what was understood, for comparing in tables.
inline std::string DescribeArguments(const cli::Arguments& a) {
    const char* names[] = {"none",    "where", "list",  "diff",  "apply",
                           "restore", "save",  "check", "locate"};
    std::string text = names[static_cast<int>(a.command)];
    if (a.set) {
        text += " " + std::to_string(a.set);
    }
    if (!a.prefix.empty()) {
        text += " prefix=" + a.prefix;
    }
    if (!a.programDir.empty()) {
        text += " program-dir=" + a.programDir;
    }
    if (a.color != cli::ColorMode::Auto) {
        text += a.color == cli::ColorMode::Always ? " color" : " no-color";
    }
    text += a.exitCode ? " exit-code" : "";
    text += a.withoutBackup ? " without-backup" : "";
    text += a.launch ? " launch" : "";
    text += a.force ? " force" : "";
    text += a.help ? " help" : "";
    text += a.version ? " version" : "";
    return text;
}
