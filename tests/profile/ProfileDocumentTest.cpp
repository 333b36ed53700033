/*
 * Holds ProfileDocument, a reader and editor of INI-style text, to tables of cases. Read cases
 * parse a text and look up one section and key: an exact name beats an earlier case-insensitive
 * match, and the first of duplicates wins. List tests check that names come back in file order and
 * uncut. Edit cases apply runs of WriteString and EraseSection, compare Text byte for byte, and
 * parse the result again to see that it stays the same. Refused writes must mark the document
 * unwritable and leave its values alone.
 */
#include "profile/ProfileDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "profile/Samples.h"

using namespace std::string_literals;
using profile::ProfileDocument;
using profile::samples::kFixture;
using profile::samples::kRefusedCases;
using profile::samples::RefusedCase;

namespace {

// Test names of parameterised cases: the case's own name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // Names each instantiated case after its own name field, so a failure names the rule; gtest
    // wants these names unique and made of letters, digits and underscores.
    return info.param.name;
}

// ---------------------------------------------------------------- reading

struct ReadCase {
    std::string name;
    std::string text;
    std::string section;
    std::string key;
    // nullopt means the key must not be found, and ReadString must then return its fallback.
    std::optional<std::string> expected;
};

// Lets gtest show a failing case by its name rather than its raw text.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// A section with enough keys to be searched through its index, then `tail`.
std::string Wide(const std::string& tail) {
    // Keys FILLER_0 to FILLER_39 each end in CRLF, so WideMissingKey's probe for FILLER_40 must
    // miss even when the lookup goes through the index.
    std::string text = "[A]\r\n";
    for (int i = 0; i < 40; ++i) {
        text += "FILLER_" + std::to_string(i) + "=x\r\n";
    }
    return text + tail;
}

// Enough sections to be found through their index, then `tail`.
std::string Many(const std::string& tail) {
    std::string text;
    // Sections FILLER 0 to FILLER 39, each with one key, never clash with the section names in the
    // tail.
    for (int i = 0; i < 40; ++i) {
        text += "[FILLER " + std::to_string(i) + "]\r\nk=x\r\n";
    }
    return text + tail;
}

// Two sections differ only in case, the lower one first, so a lookup must prefer an exact match
// over the earlier case-insensitive one.
const std::string kTwins = "[joystick main]\nk=lower\n[JOYSTICK MAIN]\nk=upper\n";

// Some rows pin details worth knowing. Only the first '=' splits a line, so quotes, a later '='
// and ';' stay in the value. A ';' line is a comment but a '#' line is not. '[A' without its
// bracket still names A, and '[ ]' names the empty section. Lines before any header belong to no
// section, and a NUL byte does not end the text. The Wide and Many rows repeat the case and
// duplicate rules on the indexed paths.
const ReadCase kReadCases[] = {
    {"Plain", "[MAIN]\r\nUser Objects=Airplane\r\n", "MAIN", "User Objects", "Airplane"},
    {"BlanksAroundNamesAndValueTrimmed", " \t[ MAIN ]  \r\n \tkey \t=  a  b \t\r\n", "MAIN", "key",
     "a  b"},
    {"ValueKeepsEqualsQuotesAndSemicolon", "[A]\nk= \"x=1\" ;note\n", "A", "k", "\"x=1\" ;note"},
    {"EmptyValue", "[A]\nk=\n", "A", "k", ""},
    {"SectionLineWithoutBracket", "[A\nk=v\n", "A", "k", "v"},
    {"TextAfterBracketIgnored", "[A] ; old\nk=v", "A", "k", "v"},
    {"CommentIsNotAKey", "[A]\n  ;k=v\n", "A", "k", std::nullopt},
    {"CommentedKeyNameIsNotFound", "[A]\n;k=v\n", "A", ";k", std::nullopt},
    {"LineWithoutEqualsIsNotAKey", "[A]\nk\n", "A", "k", std::nullopt},
    {"HashIsNoComment", "[A]\n#k=v\n", "A", "#k", "v"},
    {"LinesBeforeFirstSectionBelongToNone", "k=v\n[A]\nj=w\n", "A", "k", std::nullopt},
    {"KeysEndAtNextSection", "[A]\n[B]\nk=1\n", "A", "k", std::nullopt},
    {"LoneCrEndsLines", "[A]\rk=1\rj=2", "A", "j", "2"},
    {"MixedEndings", "[A]\r\nk=1\nj=2\r[B]\r\nk=3", "B", "k", "3"},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF[A]\r\nk=v", "A", "k", "v"},
    {"SectionMatchedIgnoringCase", "[io]\nTest=1\n", "IO", "TEST", "1"},
    {"ExactSectionBeatsEarlierCaseMatch", kTwins, "JOYSTICK MAIN", "k", "upper"},
    {"ExactSectionLowerTwin", kTwins, "joystick main", "k", "lower"},
    {"FirstCaseMatchWhenNoExact", kTwins, "Joystick Main", "k", "lower"},
    {"ExactKeyBeatsEarlierCaseMatch", "[A]\nKEY=1\nkey=2\n", "A", "key", "2"},
    {"FirstCaseKeyWhenNoExact", "[A]\nKEY=1\nkey=2\n", "A", "Key", "1"},
    {"FirstDuplicateKeyRead", "[A]\nk=1\nk=2\n", "A", "k", "1"},
    {"FirstDuplicateSectionRead", "[A]\nk=1\n[B]\n[A]\nk=2\nj=3\n", "A", "k", "1"},
    {"LaterDuplicateSectionNotRead", "[A]\nk=1\n[B]\n[A]\nk=2\nj=3\n", "A", "j", std::nullopt},
    {"MissingSection", "[A]\nk=1\n", "B", "k", std::nullopt},
    {"EmptySectionName", "[ ]\nk=v\n", "", "k", "v"},
    {"LongValueNotCut", "[A]\nk=" + std::string(5000, 'x') + "\r\n", "A", "k",
     std::string(5000, 'x')},
    {"WideExactKeyBeatsEarlierCaseMatch", Wide("KEY=1\r\nkey=2\r\n"), "A", "key", "2"},
    {"WideFirstCaseKeyWhenNoExact", Wide("KEY=1\r\nkey=2\r\n"), "A", "Key", "1"},
    {"WideFirstDuplicateKeyRead", Wide("k=1\r\nk=2\r\n"), "A", "k", "1"},
    {"WideMissingKey", Wide("k=1\r\n"), "A", "FILLER_40", std::nullopt},
    {"ManyExactSectionBeatsEarlierCaseMatch", Many(kTwins), "JOYSTICK MAIN", "k", "upper"},
    {"ManyFirstCaseMatchWhenNoExact", Many(kTwins), "Joystick Main", "k", "lower"},
    {"ManyFirstDuplicateSectionRead", Many("[D]\nk=1\n[D]\nk=2\n"), "D", "k", "1"},
    {"FileWithNulStillRead", "[A]\nk=1\n\0junk\n"s, "A", "k", "1"},
    {"EmptyFile", "", "A", "k", std::nullopt},
};

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsValue) {
    const ReadCase& c = GetParam();
    const ProfileDocument doc = ProfileDocument::Parse(c.text);
    EXPECT_EQ(doc.Value(c.section, c.key), c.expected);
    // ReadString must agree with Value: it gives the found value, or the fallback exactly when
    // Value gives nullopt.
    EXPECT_EQ(doc.ReadString(c.section, c.key, "fallback"), c.expected.value_or("fallback"));
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileRead, testing::ValuesIn(kReadCases), CaseName<ReadCase>);

TEST(ProfileDocument, ListsSectionsInFileOrderOnce) {
    // The x=1 before any header, the second [B], the commented [C] and the bare C add nothing. [ A
    // ] trims to A and repeats it, while [a] differs in case and is listed, so repeats are dropped
    // only on an exact name match.
    const ProfileDocument doc =
        ProfileDocument::Parse("x=1\n[B]\n[A]\nk=1\n[B]\n[a]\n[ A ]\n; [C]\nC\n");
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::string>{"B", "A", "a"}));
}

TEST(ProfileDocument, ListsKeysOfFirstMatchingSection) {
    // Only the first [A] counts. ;c=1 is a comment, junk has no '=', ' k2 = 2 ' trims to k2, and
    // the repeated k1 is listed twice. late=1 in the second [A] is left out, and asking for "a"
    // finds the same section by case.
    const ProfileDocument doc = ProfileDocument::Parse(
        "[A]\r\n;c=1\r\nk1=1\r\n\r\njunk\r\n k2 = 2\r\nk1=3\r\n[B]\r\nb=1\r\n[A]\r\nlate=1\r\n");
    EXPECT_EQ(doc.KeyNames("A"), (std::vector<std::string>{"k1", "k2", "k1"}));
    EXPECT_EQ(doc.KeyNames("a"), (std::vector<std::string>{"k1", "k2", "k1"}));
    EXPECT_TRUE(doc.KeyNames("C").empty());
}

// A section's lines as they stand, numbered as in the file (a byte-order mark
// is no line), each with its own ending; of duplicates the first, found as
// reads find it.
TEST(ProfileDocument, GivesTheParsedLinesOfASection) {
    const ProfileDocument doc = ProfileDocument::Parse(
        "\xEF\xBB\xBFx=0\r\n[A]\r\n k = 1 \n; c\r\r\n[B]\r\nb=1\r\n[A]\r\nlate=1\r\n[C]\r\nc=1");
    std::string shown;
    // Asking for "a" finds [A], and its header line comes first.
    for (const ProfileDocument::TextLine& line : doc.ParsedSectionLines("a")) {
        shown += std::to_string(line.number) + ":" + std::string(line.content) + "|" +
                 std::string(line.ending) + "|" + std::to_string(static_cast<int>(line.kind)) + " ";
    }
    using profile::LineKind;
    const auto kind = [](LineKind k) { return std::to_string(static_cast<int>(k)); };
    EXPECT_EQ(shown, "2:[A]|\r\n|" + kind(LineKind::Section) + " 3: k = 1 |\n|" +
                         kind(LineKind::Key) + " 4:; c|\r|" + kind(LineKind::Comment) +
                         " 5:|\r\n|" + kind(LineKind::Blank) + " ");
    const std::vector<ProfileDocument::TextLine> last = doc.ParsedSectionLines("C");
    // [C] is last: its lines are the header and c=1, which has an empty ending because the text
    // stops there.
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].content, "c=1");
    EXPECT_EQ(last[1].ending, "");
    EXPECT_TRUE(doc.ParsedSectionLines("D").empty());
    // The document's ending is that of its first line: CRLF here, LF for the next text even though
    // a later line uses CRLF, and CRLF when no line has an ending.
    EXPECT_EQ(doc.LineEnding(), "\r\n");
    EXPECT_EQ(ProfileDocument::Parse("[A]\nk=1\r\n").LineEnding(), "\n");
    EXPECT_EQ(ProfileDocument::Parse("[A]").LineEnding(), "\r\n");
}

// The platform cuts name lists at 8,192 bytes; sections beyond would be lost.
TEST(ProfileDocument, ListsAreNotCutShort) {
    // Names CONTROLS_SECTION_0 to CONTROLS_SECTION_999 run 18 to 20 bytes, about 21,000 with
    // terminators. WIDE's 1000 key names take about 27,000, both well past the 8,192-byte cut.
    std::string text;
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        names.push_back("CONTROLS_SECTION_" + std::to_string(i));
        text += "[" + names.back() + "]\r\nKEY_" + std::to_string(i) + "=1\r\n";
    }
    text += "[WIDE]\r\n";
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("A_RATHER_LONG_KEY_NAME_" + std::to_string(i));
        text += keys.back() + "=1\r\n";
    }
    // WIDE follows all the numbered sections, so it ends the expected list.
    names.push_back("WIDE");
    const ProfileDocument doc = ProfileDocument::Parse(text);
    EXPECT_EQ(doc.SectionNames(), names);
    EXPECT_EQ(doc.KeyNames("WIDE"), keys);
}

// ---------------------------------------------------------------- round trip

TEST(ProfileDocument, UntouchedDocumentIsWrittenBackByteForByte) {
    // Text must return kFixture's exact bytes: parsing alone changes no ending, spacing or order.
    EXPECT_EQ(ProfileDocument::Parse(kFixture).Text(), kFixture);
}

TEST(ProfileDocument, UndoneEditsGiveBackTheSameBytes) {
    ProfileDocument doc = ProfileDocument::Parse(kFixture);
    struct Edit {
        const char* section;
        const char* key;
        const char* original;
    };
    // These keys spread across the fixture's sections, including the lower-case twin "joystick 1"
    // beside "JOYSTICK 1". original is the value each key has in the fixture, so writing it back
    // must restore every byte.
    const Edit edits[] = {
        {"MAIN", "User Objects", "Airplane, Helicopter"},
        {"MAIN", "Spaced Key", "spaced value"},
        {"MAIN", "Tabbed", "value"},
        {"DISPLAY", "Res", "1024x768"},
        {"JOYSTICK 1", "AXIS_EVENT_00", "AXIS_AILERONS_SET"},
        {"joystick 1", "AXIS_EVENT_00", "lower twin"},
        {"IO", "TEST", "Done"},
    };
    for (const Edit& e : edits) {
        doc.WriteString(e.section, e.key, "changed");
        // Each write must read back before the next is made, so a write landing in the wrong twin
        // shows at once.
        EXPECT_EQ(doc.Value(e.section, e.key), "changed") << e.section << "/" << e.key;
    }
    // Shows that the edits did change the text, so the final equality means something.
    EXPECT_NE(doc.Text(), kFixture);
    for (const Edit& e : edits) {
        doc.WriteString(e.section, e.key, e.original);
    }
    EXPECT_EQ(doc.Text(), kFixture);
    // None of these writes is refused, so Writable stays true.
    EXPECT_TRUE(doc.Writable());
}

// ---------------------------------------------------------------- edits

struct Op {
    // When erase is set, only section is used, by EraseSection; otherwise WriteString takes all
    // three fields.
    bool erase;
    std::string section;
    std::string key;
    std::string value;
};
Op W(std::string section, std::string key, std::string value) {
    return {false, std::move(section), std::move(key), std::move(value)};
}
Op E(std::string section) {
    return {true, std::move(section), "", ""};
}

// A value as it reads back: without the spaces and tabs around it.
std::string Trimmed(const std::string& value) {
    const size_t first = value.find_first_not_of(" \t");
    // An empty or all-blank value has no non-blank byte and reads back empty.
    if (first == std::string::npos) {
        return "";
    }
    // For " "q" ;x ", first is 1 and the last non-blank is 6, so substr(1, 6) gives the six bytes
    // "q" ;x.
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

struct EditCase {
    std::string name;
    std::string text;
    std::vector<Op> ops;
    std::string expected;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// Three sections in CRLF, each followed by a blank line.
const std::string kThree = "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n";

// The rows pin these rules. A replaced value keeps its line's spacing and ending. A new key goes
// right after the section's last key line, before trailing comments and blanks. A new section goes
// at the end in the file's first line ending, or CRLF for an empty file. Erasing keeps comments
// that follow the last key. An erased section's place is reused by the next write to that name,
// header line included when the name matches exactly. In WideRewriteGrowsPastItsOldSize, K16 has
// no exact match and so overwrites k16.
const EditCase kEditCases[] = {
    {"ReplaceKeepsSpacingAndEnding",
     "[A]\r\n  k = old  \n[B]\r\n",
     {W("A", "k", "new")},
     "[A]\r\n  k = new  \n[B]\r\n"},
    {"ReplaceOnLastLineWithoutEnding", "[A]\r\nk=1", {W("A", "k", "22")}, "[A]\r\nk=22"},
    {"ReplaceEmptyValue", "[A]\nk=\n", {W("A", "k", "1")}, "[A]\nk=1\n"},
    {"ValueWrittenVerbatim", "", {W("A", "k", " \"q\" ;x ")}, "[A]\r\nk= \"q\" ;x \r\n"},
    {"CaseMatchWritesExistingLine",
     "[io]\r\nTest=true\r\n",
     {W("IO", "TEST", "Done")},
     "[io]\r\nTest=Done\r\n"},
    {"FirstDuplicateKeyWritten", "[A]\nk=1\nk=2\n", {W("A", "k", "9")}, "[A]\nk=9\nk=2\n"},
    {"NewKeyAfterLastKeyLine",
     "[A]\r\nk=1\r\n; note\r\n\r\n[B]\r\nb=1\r\n",
     {W("A", "j", "2"), W("A", "i", "3")},
     "[A]\r\nk=1\r\nj=2\r\ni=3\r\n; note\r\n\r\n[B]\r\nb=1\r\n"},
    {"NewKeyInKeylessSectionFollowsHeader",
     "[A]\r\n\r\n[B]\r\n",
     {W("A", "j", "2")},
     "[A]\r\nj=2\r\n\r\n[B]\r\n"},
    {"NewKeyAfterLastLineWithoutEnding", "[A]\nk=1", {W("A", "j", "2")}, "[A]\nk=1\nj=2\n"},
    {"NewSectionAtEnd", "[A]\nk=1\n\n", {W("N", "x", "1")}, "[A]\nk=1\n\n[N]\nx=1\n"},
    {"NewSectionAfterLastLineWithoutEnding",
     "[A]\r\nk=1",
     {W("N", "x", "1")},
     "[A]\r\nk=1\r\n[N]\r\nx=1\r\n"},
    {"NewFileTakesCrLf", "", {W("IO", "TEST", "Done")}, "[IO]\r\nTEST=Done\r\n"},
    {"ByteOrderMarkKept",
     "\xEF\xBB\xBF",
     {W("IO", "TEST", "Done")},
     "\xEF\xBB\xBF[IO]\r\nTEST=Done\r\n"},
    {"LoneCrFileKeepsLoneCr", "[A]\rk=1\r", {W("A", "j", "2")}, "[A]\rk=1\rj=2\r"},
    {"FirstLineEndingIsTheFilesOwn", "[A]\nk=1\r\n", {W("B", "x", "1")}, "[A]\nk=1\r\n[B]\nx=1\n"},
    {"PreambleUntouched", "; head\nx=1\n[A]\n", {W("A", "x", "2")}, "; head\nx=1\n[A]\nx=2\n"},
    {"EraseMiddleSection", kThree, {E("B")}, "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n"},
    {"EraseKeepsCommentsAfterLastKey",
     "[A]\na=1\n\n[B]\nb=1\n;inside\nb2=2\n\n; about C\n[C]\n",
     {E("B")},
     "[A]\na=1\n\n; about C\n[C]\n"},
    {"EraseKeylessSection", "[A]\n; only a comment\n[B]\n", {E("A")}, "; only a comment\n[B]\n"},
    {"EraseMissingSectionChangesNothing", "[A]\nk=1", {E("B")}, "[A]\nk=1"},
    {"EraseOnlyTheExactTwin",
     "[joystick main]\nk=1\n[JOYSTICK MAIN]\nk=2\n",
     {E("JOYSTICK MAIN")},
     "[joystick main]\nk=1\n"},
    {"EraseCaseMatch", "[io]\nk=1\n[X]\n", {E("IO")}, "[X]\n"},
    {"EraseThenWriteLandsInPlace",
     kThree,
     {E("B"), W("B", "x", "9"), W("B", "y", "8")},
     "[A]\r\na=1\r\n\r\n[B]\r\nx=9\r\ny=8\r\n\r\n[C]\r\nc=1\r\n"},
    {"EraseThenWriteSameKeysGivesSameBytes", kThree, {E("B"), W("B", "b", "1")}, kThree},
    {"RewriteKeepsHeaderLineOfSameName",
     "  [B]  ; pad\nk=1\n",
     {E("B"), W("B", "k", "2")},
     "  [B]  ; pad\nk=2\n"},
    {"RewriteUnderOtherCaseWritesNewHeader",
     "[b]\nk=1\n[C]\n",
     {E("B"), W("B", "k", "2")},
     "[B]\nk=2\n[C]\n"},
    {"RewriteTakesErasedFirstDuplicatesPlace",
     "[D]\nk=1\n[X]\n[D]\nk=2\n",
     {E("D"), W("D", "k", "9")},
     "[D]\nk=9\n[X]\n[D]\nk=2\n"},
    {"EraseTwiceRemovesBothDuplicates", "[D]\nk=1\n[X]\n[D]\nk=2\n", {E("D"), E("D")}, "[X]\n"},
    {"EraseLastSectionWithoutEndingThenAddOne",
     "[A]\nk=1\n[B]\nb=1",
     {E("B"), W("C", "c", "1")},
     "[A]\nk=1\n[C]\nc=1\n"},
    {"NewSectionErasedAndWrittenAgain",
     "",
     {W("N", "a", "1"), E("N"), W("N", "b", "2")},
     "[N]\r\nb=2\r\n"},
    {"WideWriteGoesToFirstDuplicateKey",
     Wide("k=1\r\nk=2\r\n"),
     {W("A", "k", "9")},
     Wide("k=9\r\nk=2\r\n")},
    {"WideRewriteGrowsPastItsOldSize",
     "[A]\r\na=1\r\n\r\n[B]\r\n",
     {E("A"),
      W("A", "k00", "0"),
      W("A", "k01", "1"),
      W("A", "k02", "2"),
      W("A", "k03", "3"),
      W("A", "k04", "4"),
      W("A", "k05", "5"),
      W("A", "k06", "6"),
      W("A", "k07", "7"),
      W("A", "k08", "8"),
      W("A", "k09", "9"),
      W("A", "k10", "10"),
      W("A", "k11", "11"),
      W("A", "k12", "12"),
      W("A", "k13", "13"),
      W("A", "k14", "14"),
      W("A", "k15", "15"),
      W("A", "k16", "16"),
      W("A", "K16", "x"),
      W("A", "k00", "00")},
     "[A]\r\nk00=00\r\nk01=1\r\nk02=2\r\nk03=3\r\nk04=4\r\nk05=5\r\nk06=6\r\nk07=7\r\n"
     "k08=8\r\nk09=9\r\nk10=10\r\nk11=11\r\nk12=12\r\nk13=13\r\nk14=14\r\nk15=15\r\n"
     "k16=x\r\n\r\n[B]\r\n"},
    {"ManyEraseOnlyTheExactTwin",
     Many("[joystick main]\nk=1\n[JOYSTICK MAIN]\nk=2\n"),
     {E("JOYSTICK MAIN")},
     Many("[joystick main]\nk=1\n")},
    {"EraseOtherSectionThenAddNew",
     kThree,
     {E("A"), W("N", "n", "1")},
     "[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n[N]\r\nn=1\r\n"},
};

class ProfileEdit : public testing::TestWithParam<EditCase> {};

TEST_P(ProfileEdit, GivesText) {
    const EditCase& c = GetParam();
    ProfileDocument doc = ProfileDocument::Parse(c.text);
    for (const Op& op : c.ops) {
        if (op.erase) {
            doc.EraseSection(op.section);
        } else {
            doc.WriteString(op.section, op.key, op.value);
            // Values are stored as written but read back trimmed, so ValueWrittenVerbatim's padded
            // value reads back without its outer blanks.
            EXPECT_EQ(doc.Value(op.section, op.key), Trimmed(op.value));
        }
    }
    EXPECT_EQ(doc.Text(), c.expected);
    // No row here is refused; if one is, the failure prints Reason to say why.
    EXPECT_TRUE(doc.Writable()) << doc.Reason();
    // What is written reads back the same once parsed again.
    EXPECT_EQ(ProfileDocument::Parse(doc.Text()).Text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, ProfileEdit, testing::ValuesIn(kEditCases), CaseName<EditCase>);

TEST(ProfileDocument, ReadsFollowEraseAndRewrite) {
    // Erasing D drops only the first [D], so reads fall through to the second. The rewrite then
    // refills the erased first place, ahead of [X].
    ProfileDocument doc = ProfileDocument::Parse("[D]\nk=1\nold=1\n[X]\n[D]\nk=2\n");
    doc.EraseSection("D");
    // The first [D] is gone: the second is now the one read.
    EXPECT_EQ(doc.Value("D", "k"), "2");
    // old lived only in the erased first [D]; the second [D] has no such key.
    EXPECT_EQ(doc.Value("D", "old"), std::nullopt);
    doc.WriteString("D", "k", "9");
    EXPECT_EQ(doc.Value("D", "k"), "9");
    // KeyNames reads the refilled first [D], which holds only k.
    EXPECT_EQ(doc.KeyNames("D"), (std::vector<std::string>{"k"}));
    EXPECT_EQ(doc.SectionNames(), (std::vector<std::string>{"D", "X"}));
}

// ---------------------------------------------------------------- refused writes

class ProfileRefusedWrite : public testing::TestWithParam<RefusedCase> {};

TEST_P(ProfileRefusedWrite, LeavesDocumentAlone) {
    const RefusedCase& c = GetParam();
    ProfileDocument doc = ProfileDocument::Parse("[A]\r\nk=1\r\n");

    // Each value from kRefusedCases must be refused.
    doc.WriteString(c.section, c.key, c.value);
    // A valid write after the refusal must leave the refusal in place, so Writable stays false.
    doc.WriteString("A", "later", "fine");

    EXPECT_FALSE(doc.Writable());
    EXPECT_EQ(doc.ReasonKind(), profile::Refusal::UnwritableKey);
    EXPECT_NE(doc.Reason().find("refused to write key"), std::string::npos) << doc.Reason();
    // The existing value of k survives both writes unchanged.
    EXPECT_EQ(doc.Value("A", "k"), "1");
}

INSTANTIATE_TEST_SUITE_P(Inputs, ProfileRefusedWrite, testing::ValuesIn(kRefusedCases),
                         CaseName<RefusedCase>);

}  // namespace
