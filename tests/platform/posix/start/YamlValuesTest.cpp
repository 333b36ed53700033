#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/posix/start/YamlValues.h"

using platform::YamlValues;

namespace {

struct Wanted {
    std::vector<std::string> keys;
    std::optional<std::string> value;  // none: not there
};

std::optional<std::string> Get(const YamlValues& values, const std::vector<std::string>& keys) {
    switch (keys.size()) {
        case 1:
            return values.Get({keys[0]});
        case 2:
            return values.Get({keys[0], keys[1]});
        default:
            return values.Get({keys[0], keys[1], keys[2]});
    }
}

}  // namespace

// The records as the launchers write them (Python's YAML: keys sorted, long scalars folded
// at 80 columns, other letters than ASCII escaped in double quotes) and as pilots edit them.
TEST(YamlValues, ReadTheScalarsOfNestedMappings) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Wanted> wanted;
    };
    const Case cases[] = {
        {"a game's record",
         "game:\n  arch: win64\n  exe: /home/pilot/Games/fs9/drive_c/FS9/fs9.exe\n"
         "  prefix: /home/pilot/Games/fs9\nsystem: {}\nwine:\n  version: lutris-7.2-2-x86_64\n",
         {{{"game", "exe"}, "/home/pilot/Games/fs9/drive_c/FS9/fs9.exe"},
          {{"game", "prefix"}, "/home/pilot/Games/fs9"},
          {{"wine", "version"}, "lutris-7.2-2-x86_64"},
          {{"system"}, std::nullopt},
          {{"game"}, std::nullopt},
          {{"exe"}, std::nullopt},
          {{"wine", "exe"}, std::nullopt}}},
        {"a long plain scalar folded over lines, comments, a four-space indentation",
         "# Lutris\ngame:\n    exe: /home/pilot/Games/Microsoft Flight Simulator "
         "2004/drive_c/Program\n"
         "        Files/Microsoft Games/Flight Simulator 9/fs9.exe   # the simulator\n"
         "    prefix: /home/pilot/Games/fs9 # its prefix\n",
         {{{"game", "exe"},
           "/home/pilot/Games/Microsoft Flight Simulator 2004/drive_c/Program Files/Microsoft "
           "Games/Flight Simulator 9/fs9.exe"},
          {{"game", "prefix"}, "/home/pilot/Games/fs9"}}},
        {"quoted scalars, escapes and a double-quoted one folded with an escaped break",
         "game:\n  exe: \"/home/\\u041F\\u0438\\u043B\\u043E\\u0442/fs9\\\n    .exe\"\n"
         "  prefix: '/home/it''s mine'\n  args: \"a\\tb \\\"c\\\"\"\n"
         "  working_dir: 'one\n    two'\n",
         {{{"game", "exe"}, "/home/Пилот/fs9.exe"},
          {{"game", "prefix"}, "/home/it's mine"},
          {{"game", "args"}, "a\tb \"c\""},
          {{"game", "working_dir"}, "one two"}}},
        {"a bottle's record: a block scalar is one value, a sequence is passed over",
         "Arch: win64\nCustom_Path: false\nDLL_Overrides: {}\nEnvironment: Gaming\n"
         "Installed_Dependencies:\n- vcredist2019\n- d3dx9\nName: FS9 Bottle\nNotes: |\n"
         "  Runner: not-this\n  Name: nor this\nParameters:\n  dxvk: true\n  sync: fsync\n"
         "Path: FS9-Bottle\nRunner: caffe-7.20\nVersioning: false\n",
         {{{"Name"}, "FS9 Bottle"},
          {{"Runner"}, "caffe-7.20"},
          {{"Path"}, "FS9-Bottle"},
          {{"Parameters", "sync"}, "fsync"},
          {{"Notes"}, "Runner: not-this\nName: nor this\n"},
          {{"Installed_Dependencies"}, std::nullopt}}},
        {"nulls, an empty quoted string, a key given twice, CRLF and a byte order mark",
         "\xEF\xBB\xBF---\r\nwine:\r\n  version: ~\r\n  custom_wine_path: null\r\n"
         "  dxvk: ''\r\ngame:\r\n  exe: first\r\n  exe: second\r\n...\r\n",
         {{{"wine", "version"}, std::nullopt},
          {{"wine", "custom_wine_path"}, std::nullopt},
          {{"wine", "dxvk"}, ""},
          {{"game", "exe"}, "second"}}},
        {"a sequence under a key at the key's own indentation, then the next key",
         "game:\n  args:\n  - -window\n  - -nosound\n  exe: fs9.exe\n",
         {{{"game", "exe"}, "fs9.exe"}, {{"game", "args"}, std::nullopt}}},
        // Valid YAML that a hand-made reader might refuse: each is read as YAML says.
        {"a line without a colon under a key: the key's plain scalar, no mapping",
         "game:\n  exe fs9.exe\nwine:\n  version: system\n",
         {{{"game"}, "exe fs9.exe"},
          {{"game", "exe"}, std::nullopt},
          {{"wine", "version"}, "system"}}},
        {"an explicit key that is a scalar counts as the key; one that is not is passed over",
         "? complex key\n: value\n? [game, exe]\n: fs9.exe\nRunner: caffe-7.20\n",
         {{{"complex key"}, "value"}, {{"game", "exe"}, std::nullopt}, {{"Runner"}, "caffe-7.20"}}},
        {"flow mappings, anchors and tags",
         "game: {exe: fs9.exe, prefix: &prefix /home/pilot/Games/fs9}\n"
         "wine: {version: !!str 7.2, prefix: *prefix}\n",
         {{{"game", "exe"}, "fs9.exe"},
          {{"game", "prefix"}, "/home/pilot/Games/fs9"},
          {{"wine", "version"}, "7.2"},
          {{"wine", "prefix"}, "/home/pilot/Games/fs9"}}},
        // Not YAML, but yaml-cpp ends a double-quoted scalar left open with the text.
        {"a double quote left open to the end of the text",
         "game:\n  exe: \"fs9.exe\n",
         {{{"game", "exe"}, "fs9.exe "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<YamlValues> values = YamlValues::Read(c.text);
        ASSERT_TRUE(values.has_value());
        for (const Wanted& wanted : c.wanted) {
            SCOPED_TRACE(wanted.keys.back());
            EXPECT_EQ(Get(*values, wanted.keys), wanted.value);
        }
    }
}

// Text that is no YAML mapping is not read at all, rather than read wrongly: the caller
// passes the file over.
TEST(YamlValues, RefuseTextTheyCannotReadSafely) {
    std::string laughs = "a: &a {x: 1, y: 1}\n";
    for (char name = 'b'; name <= 'z'; ++name) {
        laughs += std::string(1, name) + ": &" + name + " {x: *" + char(name - 1) + ", y: *" +
                  char(name - 1) + "}\n";
    }
    const std::string texts[] = {
        "game:\n\texe: fs9.exe\n",                    // a tab as indentation
        "game:\n  exe: 'fs9.exe' trailing\n",         // text after the closing quote
        "game:\n  exe: \"\\q\"\n",                    // an escape YAML does not know
        "game:\n  exe: \"\\uD800\"\n",                // a surrogate named as a character
        "game:\n    exe: fs9.exe\n  prefix: /fs9\n",  // out of line with its neighbour
        "game:\n  exe: fs9.exe\n    prefix: /fs9\n",  // "key: value" inside a plain scalar
        "game: [\n\tprefix: /\n",                     // a flow sequence left open
        "\x89PNG\r\n\x1a\n",                          // not text at all: a lone scalar
        "- game\n- exe\n",                            // a sequence, no mapping
        laughs,                                       // anchors that multiply to 2^26 nodes
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(YamlValues::Read(text).has_value());
    }
    EXPECT_TRUE(YamlValues::Read("").has_value());
    EXPECT_TRUE(YamlValues::Read("# nothing yet\n").has_value());
}
