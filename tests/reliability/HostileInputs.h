#pragma once

#include <string>
#include <utility>
#include <vector>

// The hostile files of the reliability tests, handed to a switch as the
// settings file and as the control set, with what a switch must make of each.

namespace hostile {

using namespace std::string_literals;

// What the hostile file is. Unreadable: one the switch may not read (on Linux
// no read permission, on Windows held open by another program that shares
// nothing).
enum class Kind { Bytes, Folder, Fifo, DanglingLink, Unreadable };

struct Input {
    std::string bytes;
    Kind kind = Kind::Bytes;
};

inline Input Text(std::string bytes) {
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
inline std::string Base(const std::string& keys) {
    return "[MAIN]\r\nX=1\r\n\r\n[JOYSTICK MAIN]\r\n" + keys + "\r\n[IO]\r\nTEST=Done\r\n";
}

inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? "" : text.replace(at, from.size(), to);
}

inline std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// About `size` bytes of ordinary sections with [JOYSTICK MAIN] `section` in the
// middle.
inline std::string Large(size_t size, const std::string& section) {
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

inline std::string ManySections(int count, const std::string& prefix) {
    std::string out;
    for (int n = 0; n < count; ++n) {
        out += "[" + prefix + std::to_string(n) + "]\r\nK=" + std::to_string(n) + "\r\n";
    }
    return out;
}

// The rows every system has: texts of every kind, and a folder.
inline std::vector<Row> CommonRows() {
    const std::string crlfSection = "[JOYSTICK MAIN]\r\nAXIS=OLD\r\n\r\n[IO]\r\nTEST=Done\r\n";
    const std::string newSection = "[JOYSTICK MAIN]\r\nAXIS=NEW\r\n\r\n[IO]\r\nTEST=Done\r\n";
    const std::string line(1 << 20, 'v');
    const std::string large = Large(50u << 20, "[JOYSTICK MAIN]\r\nAXIS=OLD\r\n");
    const std::string largeSet = Large(50u << 20, "[JOYSTICK MAIN]\r\nAXIS=FROM_LARGE\r\n");
    const std::string many = ManySections(10000, "SECTION_") + crlfSection;
    const std::string manyControls = ManySections(10000, "JOYSTICK_");

    return {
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
    };
}

}  // namespace hostile
