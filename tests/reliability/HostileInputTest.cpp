#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SwitchInChild.h"
#include "Unprivileged.h"

// Hostile files handed to a switch, as the settings file and as the control set:
// each is either handled (the switch runs through and the result is what a
// pilot expects) or refused (false, a failure that names the file, and nothing
// changed). Never a crash, a hang, or memory far beyond the file's size.

namespace fs = std::filesystem;

using namespace std::string_literals;

namespace {

using switcher::Answer;

enum class Kind { Bytes, Folder, Fifo, DanglingLink, Unreadable };

struct Input {
    std::string bytes;
    Kind kind = Kind::Bytes;
};

Input Text(std::string bytes) {
    return {std::move(bytes), Kind::Bytes};
}

// A row: the file as settings file (with the set kSet) and the result expected
// in fs9.cfg (empty: refused), and the file as control set (with the settings
// file kBase) and the result expected (empty: refused).
struct Row {
    const char* what;
    Input settings;
    std::string settingsAfter;
    Input set;
    std::string setAfter;
};

const std::string kLongName = "JOYSTICK_" + std::string(9991, 'x');  // 10,000 bytes

// The set used with each hostile settings file.
const std::string kSet = "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[" + kLongName + "]\r\nAXIS=NEW\r\n";

// The settings file used with each hostile set, and what it becomes when the
// set's [JOYSTICK MAIN] holds `keys`.
const std::string kBase =
    "[MAIN]\r\nX=1\r\n\r\n[JOYSTICK MAIN]\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n";
std::string Base(const std::string& keys) {
    return "[MAIN]\r\nX=1\r\n\r\n[JOYSTICK MAIN]\r\n" + keys + "\r\n[IO]\r\nTEST=Done\r\n";
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? "" : text.replace(at, from.size(), to);
}

std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// About `size` bytes of ordinary sections with [JOYSTICK MAIN] `section` in the
// middle.
std::string Large(size_t size, const std::string& section) {
    std::string out;
    out.reserve(size + section.size() + 1024);
    std::string block;
    for (int k = 0; k < 40; ++k) {
        block += "SETTING_" + std::to_string(k) + "=" + std::to_string(k * 7919) + ",1,0\r\n";
    }
    for (int n = 0; out.size() < size; ++n) {
        if (n == 5000) {
            out += section + "\r\n";
        }
        out += "[SECTION_" + std::to_string(n) + "]\r\n" + block + "\r\n";
    }
    return out + "[IO]\r\nTEST=Done\r\n";
}

std::string ManySections(int count, const std::string& prefix) {
    std::string out;
    for (int n = 0; n < count; ++n) {
        out += "[" + prefix + std::to_string(n) + "]\r\nK=" + std::to_string(n) + "\r\n";
    }
    return out;
}

void Make(const std::string& path, const Input& input) {
    switch (input.kind) {
        case Kind::Bytes:
            WriteBytes(path, input.bytes);
            break;
        case Kind::Folder:
            fs::create_directories(path);
            break;
        case Kind::Fifo:
            mkfifo(path.c_str(), 0644);
            break;
        case Kind::DanglingLink:
            fs::create_symlink(fs::path(path).parent_path() / "gone/away.cfg", path);
            break;
        case Kind::Unreadable:
            WriteBytes(path, kBase);
            chmod(path.c_str(), 0200);
            break;
    }
}

// What the path is now, to tell that a refused one was left alone.
std::string Describe(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
        case fs::file_type::regular:
            return "file of " + std::to_string(fs::file_size(path)) + " bytes, mode " +
                   std::to_string(static_cast<int>(status.permissions()));
        case fs::file_type::directory:
            return "folder";
        case fs::file_type::fifo:
            return "fifo";
        case fs::file_type::symlink:
            return "link to " + fs::read_symlink(path).string();
        default:
            return "other";
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory aside and shadows all of it.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

struct Tally {
    int handled = 0;
    int refused = 0;
};

// Runs one switch with a hostile file in one role and checks the outcome.
void Check(const char* role, const Input& hostile, const std::string& settings,
           const std::string& set, const std::string& expected, bool isSettings, Tally& tally) {
    SCOPED_TRACE(role);
    SampleTree tree;
    const std::string settingsPath = tree.Settings();
    const std::string setPath = tree.Set(2);
    const std::string hostilePath = isSettings ? settingsPath : setPath;
    Make(hostilePath, hostile);
    if (isSettings) {
        WriteBytes(setPath, set);
    } else {
        WriteBytes(settingsPath, settings);
    }
    const bool asNobody = hostile.kind == Kind::Unreadable;
    if (asNobody) {
        GiveToNobody(tree.dir.path());
    }
    const std::string before = Describe(hostilePath);
    const std::string bytesBefore =
        hostile.kind == Kind::Bytes ? ReadBytes(settingsPath) : std::string();

    // Yes to the backup question: the switch goes as far as it can.
    const auto start = std::chrono::steady_clock::now();
    const SwitchOutcome outcome = SwitchInChild(
        tree, 2, Answer::Yes, [&] { return !asNobody || DropToNobody(); }, asNobody);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (outcome.skipped) {
        std::printf("  %s: skipped, %s\n", role, outcome.trouble.c_str());
        return;
    }
    ASSERT_TRUE(outcome.finished) << outcome.trouble;

    const size_t size = hostile.bytes.size() + (isSettings ? set.size() : settings.size());
    if (kMeasuresMemory && outcome.growthKb >= 0) {
        // The file is held a few times over (as read, parsed, written); the rest
        // is the program's own small need.
        EXPECT_LE(outcome.growthKb, static_cast<long>(5 * size / 1024 + 16 * 1024))
            << "for " << size << " bytes";
    }

    if (!expected.empty()) {
        EXPECT_TRUE(outcome.result) << outcome.failure;
        const std::string after = ReadBytes(settingsPath);
        EXPECT_TRUE(after == expected)
            << "got " << after.size() << " bytes, expected " << expected.size() << "; starts \""
            << after.substr(0, 200) << "\"";
        tally.handled += outcome.result && after == expected ? 1 : 0;
    } else {
        EXPECT_FALSE(outcome.result);
        const std::string file = isSettings ? "fs9.cfg" : "2.cfg";
        EXPECT_NE(outcome.failure.find(file + ": "), std::string::npos) << outcome.failure;
        EXPECT_EQ(Describe(hostilePath), before);
        if (hostile.kind == Kind::Bytes) {
            EXPECT_TRUE(ReadBytes(settingsPath) == bytesBefore);
        }
        if (!isSettings) {
            EXPECT_EQ(ReadBytes(settingsPath), settings);
        }
        tally.refused += !outcome.result ? 1 : 0;
    }
    std::printf("  %-12s %-8s %6.2f s, %6ld kB more memory%s%s\n", role,
                expected.empty() ? "refused" : "handled", seconds, outcome.growthKb,
                outcome.failure.empty() ? "" : ": ",
                outcome.failure.substr(outcome.failure.rfind('/') + 1).c_str());
}

}  // namespace

TEST(HostileInput, EveryFileIsHandledOrRefusedCleanly) {
    const std::string crlfSection = "[JOYSTICK MAIN]\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n";
    const std::string newSection = "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n";
    const std::string line(1 << 20, 'v');
    const std::string large = Large(50u << 20, "[JOYSTICK MAIN]\r\nAXIS=OLD\r\n");
    const std::string largeSet = Large(50u << 20, "[JOYSTICK MAIN]\r\nAXIS=FROM_LARGE\r\n");
    const std::string many = ManySections(10000, "SECTION_") + crlfSection;
    const std::string manyControls = ManySections(10000, "JOYSTICK_");

    const Row rows[] = {
        {"empty file", Text(""), "[IO]\r\nTEST=Done\r\n", Text(""), kBase},
        {"only a byte-order mark", Text("\xEF\xBB\xBF"), "\xEF\xBB\xBF[IO]\r\nTEST=Done\r\n",
         Text("\xEF\xBB\xBF"), kBase},
        {"UTF-8 byte-order mark and CR LF", Text("\xEF\xBB\xBF" + crlfSection),
         "\xEF\xBB\xBF" + newSection, Text("\xEF\xBB\xBF[JOYSTICK MAIN]\r\nAXIS=SET\r\n"),
         Base("AXIS=SET\r\n")},
        {"CR-only line endings", Text("[JOYSTICK MAIN]\rAXIS=OLD\r\r[IO]\rTEST=Done\r"),
         "[JOYSTICK MAIN]\rAXIS=NEW\r\r[IO]\rTEST=Done\r",
         Text("[JOYSTICK MAIN]\rAXIS=SET\rMORE=2\r"), Base("AXIS=SET\r\nMORE=2\r\n")},
        {"no final line break", Text("[IO]\r\nTEST=Done\r\n[JOYSTICK MAIN]\r\nAXIS=OLD"),
         "[IO]\r\nTEST=Done\r\n[JOYSTICK MAIN]\r\nAXIS=NEW\r\n",
         Text("[JOYSTICK MAIN]\r\nAXIS=SET"), Base("AXIS=SET\r\n")},
        {"a 1 MB line", Text("[DISPLAY]\r\nLONG=" + line + "\r\n" + crlfSection),
         "[DISPLAY]\r\nLONG=" + line + "\r\n" + newSection,
         Text("[JOYSTICK MAIN]\r\nAXIS=" + line + "\r\n"), Base("AXIS=" + line + "\r\n")},
        {"a 50 MB file", Text(large),
         Replace(large, "[JOYSTICK MAIN]\r\nAXIS=OLD\r\n", "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n"),
         Text(largeSet), Base("AXIS=FROM_LARGE\r\n")},
        {"NUL bytes", Text("[JOYSTICK MAIN]\r\nAXIS=O\0LD\r\n\r\n[IO]\r\nTEST=Done\r\n"s), "",
         Text("; \0\r\n[JOYSTICK MAIN]\r\nAXIS=SET\r\n"s), ""},
        {"UTF-16 with byte-order mark", Text(Utf16(crlfSection)), "",
         Text(Utf16("[JOYSTICK MAIN]\r\nAXIS=SET\r\n")), ""},
        {"\"[\" without \"]\"", Text("[JOYSTICK MAIN\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n"),
         "[JOYSTICK MAIN\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n",
         Text("[JOYSTICK MAIN\r\nAXIS=SET\r\n"), Base("AXIS=SET\r\n")},
        {"blanks around a section name",
         Text("[ JOYSTICK MAIN ]\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n"),
         "[ JOYSTICK MAIN ]\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n",
         Text("[ \tJOYSTICK MAIN\t]\r\nAXIS=SET\r\n"), Base("AXIS=SET\r\n")},
        {"duplicate sections and keys",
         Text("[JOYSTICK MAIN]\r\nAXIS=OLD\r\nAXIS=OLD2\r\n\r\n[IO]\r\nTEST=Done\r\n"
              "[JOYSTICK MAIN]\r\nAXIS=OLD3\r\n"),
         "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n[JOYSTICK MAIN]\r\nAXIS=OLD3\r\n",
         Text("[JOYSTICK MAIN]\r\nAXIS=A1\r\nAXIS=A2\r\nB=1\r\n[JOYSTICK MAIN]\r\nC=3\r\n"),
         Base("AXIS=A1\r\nB=1\r\n")},
        {"a 10,000-byte section name",
         Text("[" + kLongName + "]\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n"),
         "[" + kLongName + "]\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n",
         Text("[" + kLongName + "]\r\nAXIS=LONG\r\n[JOYSTICK MAIN]\r\nAXIS=SET\r\n"),
         Base("AXIS=SET\r\n")},
        {"lines without \"=\"",
         Text("[JOYSTICK MAIN]\r\nJUST TEXT\r\nAXIS=OLD\r\n\r\n[DISPLAY]\r\nNO EQUALS\r\n\r\n"
              "[IO]\r\nTEST=Done\r\n"),
         "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[DISPLAY]\r\nNO EQUALS\r\n\r\n[IO]\r\nTEST=Done\r\n",
         Text("[JOYSTICK MAIN]\r\nJUST TEXT\r\nAXIS=SET\r\n"), Base("AXIS=SET\r\n")},
        {"\"=\" without a key",
         Text("[JOYSTICK MAIN]\r\n=orphan\r\nAXIS=OLD\r\n\r\n[DISPLAY]\r\n=kept\r\n\r\n"
              "[IO]\r\nTEST=Done\r\n"),
         "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[DISPLAY]\r\n=kept\r\n\r\n[IO]\r\nTEST=Done\r\n",
         Text("[JOYSTICK MAIN]\r\n=orphan\r\nAXIS=SET\r\n"), Base("=orphan\r\nAXIS=SET\r\n")},
        {"a value with \"=\" and \";\"", Text("[DISPLAY]\r\nX=a=b;c\r\n" + crlfSection),
         "[DISPLAY]\r\nX=a=b;c\r\n" + newSection,
         Text("[JOYSTICK MAIN]\r\nAXIS=A=B;C ; not a comment\r\n"),
         Base("AXIS=A=B;C ; not a comment\r\n")},
        {"10,000 sections", Text(many), Replace(many, "AXIS=OLD", "AXIS=NEW"),
         Text(manyControls + "[JOYSTICK MAIN]\r\nAXIS=SET\r\n"), Base("AXIS=SET\r\n")},
        {"a folder", {"", Kind::Folder}, "", {"", Kind::Folder}, ""},
        {"a FIFO", {"", Kind::Fifo}, "", {"", Kind::Fifo}, ""},
        // Missing, as far as a switch can tell: the probe would make a new
        // settings file where the link points, but that folder is gone too; a
        // missing set has no sections.
        {"a dangling symbolic link", {"", Kind::DanglingLink}, "", {"", Kind::DanglingLink}, kBase},
        {"no permission to read", {"", Kind::Unreadable}, "", {"", Kind::Unreadable}, ""},
    };

    Tally tally;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::printf("%s\n", row.what);
        Check("as fs9.cfg", row.settings, "", kSet, row.settingsAfter, true, tally);
        Check("as 2.cfg", row.set, kBase, "", row.setAfter, false, tally);
    }
    std::printf("hostile inputs: %zu rows for each of the two files, %d handled, %d refused\n",
                std::size(rows), tally.handled, tally.refused);
}
