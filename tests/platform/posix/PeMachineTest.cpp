/*
 * Checks that platform::ReadPeMachine reports i386 or x86-64 only from a complete PE header, and
 * Unknown for any other file, folder or missing path. It also checks that PeMachineName names each
 * value. Each case writes its bytes, makes a folder or writes nothing under its own numbered
 * folder, so no case sees another's file. Damaged headers are made by cutting or patching a valid
 * i386 header at fixed offsets.
 */
#include "platform/posix/PeMachine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempDir.h"
#include "posix/PeHeader.h"

using platform::PeMachine;

// The machine of a program from its PE header, on small made-up files: only a whole header
// of i386 or x86-64 tells one.
TEST(PeMachine, IsReadFromTheHeaderAndUnknownForAnythingElse) {
    TempDir dir;
    const std::string i386 = PeHeader(kMachineI386);
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        PeMachine machine;
    };
    // Builds a maker that writes the given bytes. content is captured by value, so each maker
    // keeps its own copy after bytes returns.
    const auto bytes = [](std::string content) {
        return [content](const std::string& path) { WriteBytes(path, content); };
    };
    // Offset 0x3C holds e_lfanew, the four-byte offset of the PE signature. The patches place that
    // signature at 0x40, so the two-byte machine number sits at 0x44. Cutting at 0x45 therefore
    // splits the number, and cutting at 0x3E splits e_lfanew. Writing 0x7fffffff there points past
    // the end of the file.
    const Case cases[] = {
        {"i386 (PE32)", bytes(i386), PeMachine::I386},
        {"x86-64 (PE32+)", bytes(PeHeader(kMachineX86_64)), PeMachine::X86_64},
        {"another machine (ARM64)", bytes(PeHeader(kMachineArm64)), PeMachine::Unknown},
        {"cut in the machine number", bytes(i386.substr(0, 0x45)), PeMachine::Unknown},
        {"cut before e_lfanew", bytes(i386.substr(0, 0x3E)), PeMachine::Unknown},
        {"MZ alone, as the tests' stand-ins", bytes("MZ"), PeMachine::Unknown},
        {"empty", bytes(""), PeMachine::Unknown},
        {"no MZ", bytes("ZM" + i386.substr(2)), PeMachine::Unknown},
        {"no PE signature", bytes(i386.substr(0, 0x40) + "NE\0\0" + i386.substr(0x44)),
         PeMachine::Unknown},
        {"e_lfanew beyond the end",
         bytes(i386.substr(0, 0x3C) + std::string("\xff\xff\xff\x7f", 4) + i386.substr(0x40)),
         PeMachine::Unknown},
        {"an ELF program",
         bytes("\x7f"
               "ELF\x02\x01\x01" +
               std::string(0x80, '\0')),
         PeMachine::Unknown},
        {"missing", [](const std::string&) {}, PeMachine::Unknown},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path); },
         PeMachine::Unknown},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / ("case " + std::to_string(++n) + "/fs9.exe");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        c.make(path);
        EXPECT_EQ(platform::ReadPeMachine(path), c.machine);
    }
    EXPECT_EQ(platform::PeMachineName(PeMachine::I386), "i386");
    EXPECT_EQ(platform::PeMachineName(PeMachine::X86_64), "x86-64");
    EXPECT_EQ(platform::PeMachineName(PeMachine::Unknown), "unknown");
}
