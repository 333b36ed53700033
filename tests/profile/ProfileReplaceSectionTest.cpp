// ReplaceSectionFrom against what it stands for: erasing the section and
// writing the source's keys one by one, each read by its name with the default
// "0". Both are run on many generated documents full of the cases where the two
// could part: duplicate keys and sections, names that differ only in case,
// empty values and keys, odd spacing, mixed line endings, lines that break a
// write.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "profile/ProfileDocument.h"

using profile::ProfileDocument;

namespace {

// The per-key way, as a switch did it before the bulk operation existed.
size_t ReplaceKeyByKey(ProfileDocument& target, const ProfileDocument& source,
                       const std::string& section) {
    const std::vector<std::string> keys = source.KeyNames(section);
    std::vector<std::string> values;
    for (const std::string& key : keys) {
        values.push_back(source.ReadString(section, key, "0"));
    }
    target.EraseSection(section);
    for (size_t k = 0; k < keys.size(); ++k) {
        target.WriteString(section, keys[k], values[k]);
    }
    return keys.size();
}

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    bool OneIn(size_t n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(from.size())];
    }

    std::string SectionName() {
        return Pick<std::string>({"JOYSTICK 1", "joystick 1", "JOYSTICK 1 ", "KEYBOARD_MAIN",
                                  "Keyboard_Main", "CONTROLS", "IO", "io", "A", "a b", ""});
    }
    std::string Key() {
        return Pick<std::string>({"K", "k", "Key", "KEY", "key", "BUTTON_DOWN_001",
                                  "button_down_001", "x y", "", "ENTRY000", "Entry000",
                                  "AXIS_SENSITIVITY_015", "AXIS_SENSITIVITY_016"});
    }
    std::string Value() {
        return Pick<std::string>(
            {"", "0", "1", "VIEW_MODE,12", "a=b", " spaced ", "\t", "long value with words"});
    }
    std::string Ending() { return Pick<std::string>({"\r\n", "\r\n", "\n", "\r"}); }

    // A document of a few sections, some large enough to be indexed.
    std::string Document() {
        std::string text;
        if (OneIn(8)) {
            text += "; preamble" + Ending();
        }
        const size_t sections = 1 + Below(6);
        for (size_t s = 0; s < sections; ++s) {
            text += (OneIn(6) ? "  [" : "[") + SectionName() + (OneIn(6) ? " ] x" : "]") + Ending();
            const size_t keys = OneIn(3) ? 20 + Below(30) : Below(6);
            if (keys >= 20 && OneIn(2)) {
                // Many distinct names, at most one of them twice or in two cases.
                const size_t twin = OneIn(2) ? Below(keys) : keys;
                for (size_t k = 0; k < keys; ++k) {
                    const size_t of = k == twin ? Below(keys) : k;
                    text += (k == twin && OneIn(2) ? "u" : "U") + std::to_string(of) + "=" +
                            Value() + Ending();
                }
                continue;
            }
            for (size_t k = 0; k < keys; ++k) {
                switch (Below(12)) {
                    case 0:
                        text += "; comment";
                        break;
                    case 1:
                        text += "";
                        break;
                    case 2:
                        text += "no equals sign";
                        break;
                    case 3:
                        text += " " + Key() + " = " + Value() + " ";
                        break;
                    case 4:
                        // Numbered keys, so that big sections hold many names.
                        text += "N" + std::to_string(Below(40)) + "=" + Value();
                        break;
                    case 5:
                        if (OneIn(20)) {
                            text += Key() + "=v" + std::string(1, '\0');  // not a text file
                            break;
                        }
                        [[fallthrough]];
                    default:
                        text += Key() + "=" + Value();
                }
                text += Ending();
            }
        }
        if (OneIn(3)) {
            // No ending on the last line.
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
                text.pop_back();
            }
        }
        return text;
    }

  private:
    std::mt19937 random_;
};

void ExpectSame(const ProfileDocument& bulk, const ProfileDocument& perKey,
                const std::string& context) {
    ASSERT_EQ(bulk.Text(), perKey.Text()) << context;
    EXPECT_EQ(bulk.Writable(), perKey.Writable()) << context;
    EXPECT_EQ(bulk.Reason(), perKey.Reason()) << context;
    const std::vector<std::string> sections = perKey.SectionNames();
    ASSERT_EQ(bulk.SectionNames(), sections) << context;
    for (const std::string& section : sections) {
        const std::vector<std::string> keys = perKey.KeyNames(section);
        ASSERT_EQ(bulk.KeyNames(section), keys) << context;
        for (const std::string& key : keys) {
            EXPECT_EQ(bulk.Value(section, key), perKey.Value(section, key)) << context;
        }
    }
}

TEST(ProfileReplaceSection, MatchesErasingAndWritingKeyByKey) {
    Generator generate(20240611);
    for (int round = 0; round < 1500; ++round) {
        const std::string targetText = generate.Document();
        const std::string sourceText = generate.Document();
        const ProfileDocument source = ProfileDocument::Parse(sourceText);
        ProfileDocument bulk = ProfileDocument::Parse(targetText);
        ProfileDocument perKey = ProfileDocument::Parse(targetText);
        std::string context = "round " + std::to_string(round);
        // Several steps in a row, so that sections written or erased before,
        // and the section the last write went to, come into play.
        const size_t steps = 1 + generate.Below(4);
        for (size_t step = 0; step < steps; ++step) {
            const std::string section = generate.SectionName();
            context += ", " + section;
            if (generate.OneIn(4)) {
                // A plain write or erase between replacements, on both.
                const std::string key = generate.Key();
                const std::string value = generate.Value();
                if (generate.OneIn(2)) {
                    bulk.WriteString(section, key, value);
                    perKey.WriteString(section, key, value);
                } else {
                    bulk.EraseSection(section);
                    perKey.EraseSection(section);
                }
                continue;
            }
            EXPECT_EQ(bulk.ReplaceSectionFrom(source, section),
                      ReplaceKeyByKey(perKey, source, section))
                << context;
        }
        ExpectSame(bulk, perKey, context + "\ntarget:\n" + targetText + "\nsource:\n" + sourceText);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(ProfileReplaceSection, FromItselfMatchesKeyByKey) {
    const std::string text = "[S]\r\nb=2\r\na=1\r\nB=3\r\nb=4\r\n[T]\r\nx=1\r\n";
    ProfileDocument bulk = ProfileDocument::Parse(text);
    ProfileDocument perKey = ProfileDocument::Parse(text);
    const ProfileDocument copy = perKey;
    EXPECT_EQ(bulk.ReplaceSectionFrom(bulk, "S"), ReplaceKeyByKey(perKey, copy, "S"));
    ExpectSame(bulk, perKey, "replaced from itself");
    // b=2 is read for both "b"; "B" lands on the line of "b" and is overwritten.
    EXPECT_EQ(bulk.Text(), "[S]\r\nb=2\r\na=1\r\n[T]\r\nx=1\r\n");
}

}  // namespace

// A document that took over its lines from a source keeps its bytes when the
// source is gone, and when most of its own text was replaced and let go: the
// byte-order mark, the lines before the first section, the sections that were
// not replaced, a last line without an ending, and edits made after.
TEST(ProfileReplaceSection, KeepsEveryByteAfterTheSourceIsGoneAndMostIsReplaced) {
    auto file = [](const std::string& value) {
        std::string text = "\xEF\xBB\xBF; settings\r\n";
        for (int s = 0; s < 12; ++s) {
            text += "[S" + std::to_string(s) + "]\r\n";
            for (int k = 0; k < 30; ++k) {
                text += "K" + std::to_string(k) + "=" + value + std::to_string(s) + "\r\n";
            }
            text += s == 6 ? "[KEEP]\r\n k1 = kept \r\n; note\r\n\r\n" : "\r\n";
        }
        return text + "[LAST]\r\nlast=1";
    };
    const std::string settingsText = file("old");
    const ProfileDocument kept = ProfileDocument::Parse(file("new"));
    ProfileDocument bulk = ProfileDocument::Parse(settingsText);
    ProfileDocument perKey = ProfileDocument::Parse(settingsText);
    {
        const ProfileDocument source = ProfileDocument::Parse(file("new"));
        for (int s = 0; s < 12; ++s) {
            const std::string section = "S" + std::to_string(s);
            EXPECT_EQ(bulk.ReplaceSectionFrom(source, section), 30u);
            ReplaceKeyByKey(perKey, kept, section);
        }
    }
    ExpectSame(bulk, perKey, "replaced");
    for (ProfileDocument* doc : {&bulk, &perKey}) {
        doc->WriteString("KEEP", "k1", "changed");
        doc->WriteString("LAST", "last", "2");
        doc->WriteString("S3", "extra", "1");
        doc->EraseSection("S5");
        doc->WriteString("S5", "K0", "back");
    }
    ExpectSame(bulk, perKey, "edited after");
    const std::string text = bulk.Text();
    EXPECT_EQ(text.substr(0, 19), "\xEF\xBB\xBF; settings\r\n[S0]");
    EXPECT_NE(text.find("[KEEP]\r\n k1 = changed \r\n; note\r\n\r\n[S7]"), std::string::npos);
    EXPECT_NE(text.find("[S5]\r\nK0=back\r\n\r\n[S6]"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 14), "[LAST]\r\nlast=2");
}
