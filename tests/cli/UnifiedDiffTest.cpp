#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "cli/PatchText.h"
#include "cli/UnifiedDiff.h"
#include "switcher/Fixtures.h"

namespace {

std::string Diff(const std::string& before, const std::string& after, bool color = false) {
    cli::DiffStyle style;
    style.color = color;
    return cli::UnifiedDiff(before, after, "old", "new", style);
}

}  // namespace

TEST(UnifiedDiff, ShowsASwitchWithSectionNamesAsHunkContext) {
    EXPECT_EQ(Diff(fixtures::kSettings, fixtures::kExpectedAfterSet2),
              "--- old\n"
              "+++ new\n" +
                  fixtures::kDiffToSet2);
}

TEST(UnifiedDiff, ShapesHunksAndLinesAsDiffDoes) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
        std::string expected;
    };
    const Case cases[] = {
        {"equal texts: nothing", "[A]\nx=1\n", "[A]\nx=1\n", ""},
        {"before the first section: no context", "; comment\n[A]\nx=1\n", "; note\n[A]\nx=1\n",
         "--- old\n+++ new\n@@ -1,3 +1,3 @@\n-; comment\n+; note\n [A]\n x=1\n"},
        {"into an empty file", "", "[IO]\nTEST=Done\n",
         "--- old\n+++ new\n@@ -0,0 +1,2 @@\n+[IO]\n+TEST=Done\n"},
        {"appended at the end: the last line's section", "[A]\nx=1\n", "[A]\nx=1\n[IO]\n",
         "--- old\n+++ new\n@@ -1,2 +1,3 @@ [A]\n [A]\n x=1\n+[IO]\n"},
        {"changes six lines apart share a hunk", "[S]\n1\n2\n3\n4\n5\n6\n7\n8\n",
         "[S]\nX\n2\n3\n4\n5\n6\n7\nY\n",
         "--- old\n+++ new\n@@ -1,9 +1,9 @@ [S]\n [S]\n-1\n+X\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+Y\n"},
        {"changes seven lines apart do not", "[S]\n1\n2\n3\n4\n5\n6\n7\n8\n9\n",
         "[S]\nX\n2\n3\n4\n5\n6\n7\n8\nY\n",
         "--- old\n+++ new\n@@ -1,5 +1,5 @@ [S]\n [S]\n-1\n+X\n 2\n 3\n 4\n"
         "@@ -7,4 +7,4 @@ [S]\n 6\n 7\n 8\n-9\n+Y\n"},
        {"one-line ranges have no count", "[S]\na\n", "[S]\nb\n",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@ [S]\n [S]\n-a\n+b\n"},
        {"CR LF file: endings invisible, a stray LF shown", "[S]\r\na=1\r\nb=2\r\n",
         "[S]\r\na=1\nb=2\r\n",
         "--- old\n+++ new\n@@ -1,3 +1,3 @@ [S]\n [S]\n-a=1\n+a=1<LF>\n b=2\n"},
        {"LF file: a CR LF and a lone CR shown", "[S]\na\nb\n", "[S]\na\r\nb\r",
         "--- old\n+++ new\n@@ -1,3 +1,3 @@ [S]\n [S]\n-a\n-b\n+a<CRLF>\n+b<CR>\n"},
        {"missing newline at the end", "[S]\na\n", "[S]\na",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@ [S]\n [S]\n-a\n+a\n\\ No newline at end of file\n"},
        {"control characters cannot reach the terminal", "[S\x1b]\na\n",
         "[S\x1b]\na\x1b[2J\x07\x7f\tb\n",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@ [S^[]\n [S^[]\n-a\n+a^[[2J^G^?\tb\n"},
        {"a section further up names the hunk", "[A]\nx\n[B]\n1\n2\n3\n4\n5\n",
         "[A]\nx\n[B]\n1\n2\n3\n4\nfive\n",
         "--- old\n+++ new\n@@ -5,4 +5,4 @@ [B]\n 2\n 3\n 4\n-5\n+five\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Diff(c.before, c.after), c.expected);
    }
}

TEST(UnifiedDiff, ColoursAsGitDoes) {
    EXPECT_EQ(Diff("[S]\na\n", "[S]\nb\n", true),
              "\033[1m--- old\033[m\n\033[1m+++ new\033[m\n"
              "\033[36m@@ -1,2 +1,2 @@\033[m [S]\n [S]\n\033[31m-a\033[m\n\033[32m+b\033[m\n");
}

// Random texts of a few distinct lines: the diff must turn the one into the
// other (checked by applying it) with as few changed lines as a longest common
// subsequence allows.
TEST(UnifiedDiff, IsCorrectAndShortestOnRandomTexts) {
    std::mt19937 random(20240611);
    const std::vector<std::string> pool = {"[A]", "[B]", "x=1", "x=2", "y=1", "", "; c"};
    const std::vector<std::string> endings = {"\r\n", "\r\n", "\r\n", "\n", "\r"};
    auto randomText = [&](std::vector<std::string>& lines, size_t count) {
        lines.clear();
        for (size_t i = 0; i < count; ++i) {
            lines.push_back(pool[random() % pool.size()] + endings[random() % endings.size()]);
        }
        if (!lines.empty() && random() % 4 == 0) {
            std::string& last = lines.back();
            last.erase(last.find_last_not_of("\r\n") == std::string::npos
                           ? 0
                           : last.find_last_not_of("\r\n") + 1);
            if (last.empty()) {
                lines.pop_back();
            }
        }
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> a, b;
        randomText(a, random() % 40);
        if (random() % 3 == 0) {
            randomText(b, random() % 40);
        } else {
            // A few edits of `a`, as a switch makes.
            b = a;
            for (int e = static_cast<int>(random() % 6); e > 0; --e) {
                const size_t at = b.empty() ? 0 : random() % (b.size() + 1);
                if (random() % 2 == 0 && at < b.size()) {
                    b.erase(b.begin() + static_cast<long>(at));
                } else {
                    b.insert(b.begin() + static_cast<long>(at),
                             pool[random() % pool.size()] + "\r\n");
                }
            }
            // Only the last line may lack an ending.
            for (size_t i = 0; i + 1 < b.size(); ++i) {
                if (b[i].find_first_of("\r\n") == std::string::npos) {
                    b[i] += "\r\n";
                }
            }
        }
        std::string before, after;
        for (const auto& line : a) {
            before += line;
        }
        for (const auto& line : b) {
            after += line;
        }
        // The lines as the diff cuts them may differ from the pieces when a lone
        // CR meets an LF; compare on the texts' own lines.
        auto cut = [](const std::string& text) {
            std::vector<std::string> lines;
            for (size_t i = 0; i < text.size();) {
                size_t end = text.find_first_of("\r\n", i);
                end =
                    end == std::string::npos
                        ? text.size()
                        : end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                                     ? 2
                                     : 1);
                lines.push_back(text.substr(i, end - i));
                i = end;
            }
            return lines;
        };
        const std::vector<std::string> la = cut(before), lb = cut(after);
        std::string usual = "\n";
        for (const auto* lines : {&la, &lb}) {
            const auto it = std::find_if(lines->begin(), lines->end(), [](const std::string& l) {
                return !l.empty() && (l.back() == '\n' || l.back() == '\r');
            });
            if (it != lines->end()) {
                usual = it->substr(it->find_first_of("\r\n"));
                break;
            }
        }

        SCOPED_TRACE("round " + std::to_string(round));
        const std::string diff = Diff(before, after);
        if (before == after) {
            EXPECT_EQ(diff, "");
            continue;
        }
        const std::optional<std::string> patched = PatchText(before, diff, usual);
        ASSERT_TRUE(patched.has_value()) << diff;
        ASSERT_EQ(*patched, after) << diff;

        std::vector<std::vector<int>> lcs(la.size() + 1, std::vector<int>(lb.size() + 1, 0));
        for (size_t i = la.size(); i-- > 0;) {
            for (size_t j = lb.size(); j-- > 0;) {
                lcs[i][j] =
                    la[i] == lb[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
            }
        }
        size_t changed = 0;
        size_t start = 0;
        while (start < diff.size()) {
            const size_t end = diff.find('\n', start);
            const std::string line = diff.substr(start, end - start);
            if ((line[0] == '-' || line[0] == '+') && line.rfind("--- ", 0) != 0 &&
                line.rfind("+++ ", 0) != 0) {
                ++changed;
            }
            start = end + 1;
        }
        ASSERT_EQ(changed, la.size() + lb.size() - 2 * static_cast<size_t>(lcs[0][0])) << diff;
    }
}
