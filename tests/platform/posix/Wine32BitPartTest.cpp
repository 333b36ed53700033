/*
 * Checks how FindWine32BitPart decides whether a Wine install has a 32-bit part, and how
 * IsDebianWine recognises the packaged layout, on fake trees built under a temporary root. Program
 * writes executable stubs, and DebianWine lays out the packaged wrapper, loaders and library
 * folders. Each table case's layOut builds one layout and returns the Wine path, which is handed
 * to both functions together with the root the tree lies under. Three answers are possible;
 * Unknown is expected wherever no recognised library folder sits beside the Wine.
 */
#include "platform/posix/Wine32BitPart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempDir.h"
#include "posix/PeHeader.h"

namespace fs = std::filesystem;
using platform::Wine32BitPart;

namespace {

// A program file at `path`, with its folders.
void Program(const std::string& path, const std::string& bytes = "#!/bin/sh\n") {
    // WriteBytes makes the file's folders as well, so a deep path needs no separate
    // create_directories.
    WriteBytes(path, bytes);
    // owner_all sets read, write and execute for the owner alone, which replaces the file's other
    // permission bits.
    fs::permissions(path, fs::perms::owner_all);
}

// Debian's Wine under `root`: /usr/bin/wine, the alternatives' link to the wrapper
// wine-stable, which runs /usr/lib/wine/wine64 (wine64); its amd64 libraries, whose
// i386-windows holds zlib1.dll alone. With `wine32`, the 32-bit loader /usr/lib/wine/wine
// and its libraries.
void DebianWine(const std::string& root, bool wine32) {
    Program(root + "/usr/bin/wine-stable");
    // The link is relative, so it resolves inside the root; a case that starts from /usr/bin/wine
    // ends up at the wrapper.
    fs::create_symlink("wine-stable", root + "/usr/bin/wine");
    Program(root + "/usr/lib/wine/wine64");
    const std::string amd64 = root + "/usr/lib/x86_64-linux-gnu/wine";
    WriteBytes(amd64 + "/x86_64-windows/ntdll.dll", PeHeader(kMachineX86_64));
    // The 64-bit libraries' i386-windows folder holds only zlib1.dll. The folder alone must
    // therefore not count as a 32-bit part: only a 32-bit ntdll.dll does, as the fourth case
    // shows.
    WriteBytes(amd64 + "/i386-windows/zlib1.dll", PeHeader(kMachineI386));
    // The 32-bit loader and its ntdll.dll are what turn the answer from Absent to Present.
    if (wine32) {
        Program(root + "/usr/lib/wine/wine");
        WriteBytes(root + "/usr/lib/i386-linux-gnu/wine/i386-windows/ntdll.dll",
                   PeHeader(kMachineI386));
    }
}

}  // namespace

// Whether a Wine has a 32-bit part, on Wine folders laid out as Debian and the launchers'
// runners have them.
TEST(Wine32BitPart, IsToldByTheFilesBesideTheWine) {
    TempDir dir;
    struct Case {
        const char* what;
        // Lays the Wine out under `root`; returns the path of its program.
        std::function<std::string(const std::string& root)> layOut;
        Wine32BitPart part;
        bool debian;
    };
    // `lib32` chooses the folder name, "lib" or "lib32", that holds the 32-bit libraries. An empty
    // `i386File` leaves out the whole i386-windows folder.
    const auto runner = [](const std::string& root, const std::string& lib32,
                           const std::string& i386File, const std::string& i386Bytes) {
        const std::string folder = root + "/runners/lutris-7.2-2-x86_64";
        Program(folder + "/bin/wine");
        WriteBytes(folder + "/lib64/wine/x86_64-windows/ntdll.dll", PeHeader(kMachineX86_64));
        if (!i386File.empty()) {
            WriteBytes(folder + "/" + lib32 + "/wine/i386-windows/" + i386File, i386Bytes);
        }
        return folder + "/bin/wine";
    };
    const Case cases[] = {
        {"Debian's, without wine32",
         [](const std::string& root) {
             DebianWine(root, false);
             return root + "/usr/bin/wine";
         },
         Wine32BitPart::Absent, true},
        {"Debian's, with wine32",
         [](const std::string& root) {
             DebianWine(root, true);
             return root + "/usr/bin/wine";
         },
         Wine32BitPart::Present, true},
        {"Debian's wrapper named itself",
         [](const std::string& root) {
             DebianWine(root, false);
             return root + "/usr/bin/wine-stable";
         },
         Wine32BitPart::Absent, true},
        {"Debian's, running 32-bit programs in its 64-bit build",
         [](const std::string& root) {
             // The 32-bit ntdll.dll is placed in the 64-bit library tree, with no 32-bit loader,
             // and still counts as Present.
             DebianWine(root, false);
             WriteBytes(root + "/usr/lib/x86_64-linux-gnu/wine/i386-windows/ntdll.dll",
                        PeHeader(kMachineI386));
             return root + "/usr/bin/wine";
         },
         Wine32BitPart::Present, true},
        {"a runner with a 32-bit ntdll.dll",
         [&](const std::string& root) {
             return runner(root, "lib", "ntdll.dll", PeHeader(kMachineI386));
         },
         Wine32BitPart::Present, false},
        {"a runner with a 32-bit ntdll.dll in lib32",
         [&](const std::string& root) {
             return runner(root, "lib32", "ntdll.dll", PeHeader(kMachineI386));
         },
         Wine32BitPart::Present, false},
        {"a runner without i386-windows",
         [&](const std::string& root) { return runner(root, "lib", "", ""); },
         Wine32BitPart::Absent, false},
        {"a runner whose i386-windows holds only other files",
         [&](const std::string& root) {
             return runner(root, "lib", "zlib1.dll", PeHeader(kMachineI386));
         },
         Wine32BitPart::Absent, false},
        {"a runner whose i386-windows ntdll.dll is no 32-bit one",
         [&](const std::string& root) {
             // An ntdll.dll with a 64-bit machine type in i386-windows must not count, so the
             // file's header is read rather than just its name.
             return runner(root, "lib", "ntdll.dll", PeHeader(kMachineX86_64));
         },
         Wine32BitPart::Absent, false},
        {"a runner reached through a link, as WineHQ's /usr/bin/wine",
         [&](const std::string& root) {
             // The link is absolute and points from outside the runner. The runner's libraries are
             // found from the link's target, and the link alone does not make the install the
             // packaged one.
             const std::string wine = runner(root, "lib", "ntdll.dll", PeHeader(kMachineI386));
             fs::create_directories(root + "/usr/bin");
             fs::create_symlink(wine, root + "/usr/bin/wine");
             return root + "/usr/bin/wine";
         },
         Wine32BitPart::Present, false},
        {"an older runner, its libraries ntdll.dll.so",
         [](const std::string& root) {
             // This layout has only .so libraries and no *-windows folders, so neither answer can
             // be told and Unknown is expected.
             Program(root + "/wine-4.0/bin/wine");
             WriteBytes(root + "/wine-4.0/lib/wine/ntdll.dll.so",
                        "\x7f"
                        "ELF");
             WriteBytes(root + "/wine-4.0/lib64/wine/ntdll.dll.so",
                        "\x7f"
                        "ELF");
             return root + "/wine-4.0/bin/wine";
         },
         Wine32BitPart::Unknown, false},
        {"a Wine in no bin folder",
         [](const std::string& root) {
             // A Wine outside any bin folder has no sibling library folder to inspect, even though
             // a lib64 tree exists at the root.
             Program(root + "/opt/wine");
             WriteBytes(root + "/lib64/wine/x86_64-windows/ntdll.dll", PeHeader(kMachineX86_64));
             return root + "/opt/wine";
         },
         Wine32BitPart::Unknown, false},
        {"a missing Wine", [](const std::string& root) { return root + "/runners/x/bin/wine"; },
         Wine32BitPart::Unknown, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own numbered root, so no layouts collide. The space in the name also
        // runs every lookup over a path with a space.
        const std::string root = dir / ("root " + std::to_string(++n));
        fs::create_directories(root);
        const std::string wine = c.layOut(root);
        EXPECT_EQ(platform::FindWine32BitPart(wine, root), c.part);
        EXPECT_EQ(platform::IsDebianWine(wine, root), c.debian);
    }
}

// This machine's own Wine, where it is Debian's without wine32, as on our machines.
TEST(Wine32BitPart, DebiansWineWithoutWine32HasNone) {
    // The error_code overloads make a path that cannot be checked count as absent instead of
    // throwing.
    std::error_code error;
    // The test runs only where the machine has the 64-bit loader and /usr/bin/wine, but not the
    // 32-bit loader.
    if (!fs::exists("/usr/lib/wine/wine64", error) || fs::exists("/usr/lib/wine/wine", error) ||
        !fs::exists("/usr/bin/wine", error)) {
        GTEST_SKIP() << "no Debian Wine without wine32 here";
    }
    // No root is given here, so the real system tree is inspected.
    EXPECT_EQ(platform::FindWine32BitPart("/usr/bin/wine"), Wine32BitPart::Absent);
    EXPECT_TRUE(platform::IsDebianWine("/usr/bin/wine"));
}
