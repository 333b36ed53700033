#include "cli/UnifiedDiff.h"

#include <algorithm>
#include <vector>

#include "cli/VisibleText.h"
#include "profile/ProfileSyntax.h"
#include "switcher/LineDiff.h"

namespace cli {

namespace {

constexpr const char* kBold = "\033[1m";
constexpr const char* kCyan = "\033[36m";
constexpr const char* kRed = "\033[31m";
constexpr const char* kGreen = "\033[32m";
constexpr const char* kReset = "\033[m";

struct Line {
    std::string_view content;  // without the ending
    std::string_view ending;   // "\r\n", "\n", "\r" or empty
    std::string_view whole;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    profile::LineSplitter splitter(text, 0);
    size_t begin = 0, contentEnd = 0, endingLength = 0;
    while (splitter.Next(begin, contentEnd, endingLength)) {
        lines.push_back(Line{text.substr(begin, contentEnd - begin),
                             text.substr(contentEnd, endingLength),
                             text.substr(begin, contentEnd - begin + endingLength)});
    }
    return lines;
}

// For each line, the index of the section line it lies under (itself for a
// section line), or -1 before the first section.
std::vector<long> EnclosingSections(const std::vector<Line>& lines) {
    std::vector<long> sections(lines.size(), -1);
    long current = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (profile::ClassifyLine(lines[i].content).kind == profile::LineKind::Section) {
            current = static_cast<long>(i);
        }
        sections[i] = current;
    }
    return sections;
}

std::string_view SectionName(const Line& line) {
    const profile::LineSyntax syntax = profile::ClassifyLine(line.content);
    return line.content.substr(syntax.nameBegin, syntax.nameLength);
}

enum class Kind { Same, Deleted, Inserted };

struct Step {
    Kind kind;
    size_t before;  // line index in `before` (Same, Deleted)
    size_t after;   // line index in `after` (Same, Inserted)
};

class Writer {
  public:
    Writer(const DiffStyle& style, std::string_view usualEnding)
        : style_(style), usualEnding_(usualEnding) {}

    void Colored(const char* color, std::string_view text) {
        if (style_.color) {
            out_ += color;
        }
        out_ += text;
        if (style_.color) {
            out_ += kReset;
        }
    }

    void Header(const std::string& beforeLabel, const std::string& afterLabel) {
        std::string first = "--- ";
        AppendVisible(first, beforeLabel);
        std::string second = "+++ ";
        AppendVisible(second, afterLabel);
        Colored(kBold, first);
        out_ += '\n';
        Colored(kBold, second);
        out_ += '\n';
    }

    void HunkHeader(size_t beforeStart, size_t beforeCount, size_t afterStart, size_t afterCount,
                    std::string_view section, bool hasSection) {
        // An empty range is named by the line before it, as diff(1) does.
        const std::string range =
            "@@ -" + Range(beforeStart, beforeCount) + " +" + Range(afterStart, afterCount) + " @@";
        Colored(kCyan, range);
        if (hasSection) {
            out_ += " [";
            AppendVisible(out_, section);
            out_ += ']';
        }
        out_ += '\n';
    }

    void Line(char mark, const cli::Line& line) {
        std::string text(1, mark);
        AppendVisible(text, line.content);
        if (!line.ending.empty() && line.ending != usualEnding_) {
            text += line.ending == "\r\n" ? "<CRLF>" : line.ending == "\n" ? "<LF>" : "<CR>";
        }
        if (mark == ' ') {
            out_ += text;
        } else {
            Colored(mark == '-' ? kRed : kGreen, text);
        }
        out_ += '\n';
        if (line.ending.empty()) {
            out_ += "\\ No newline at end of file\n";
        }
    }

    std::string Take() { return std::move(out_); }

  private:
    static std::string Range(size_t start, size_t count) {
        const size_t shown = count == 0 ? start : start + 1;
        return count == 1 ? std::to_string(shown)
                          : std::to_string(shown) + "," + std::to_string(count);
    }

    const DiffStyle& style_;
    std::string_view usualEnding_;
    std::string out_;
};

}  // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after,
                        const std::string& beforeLabel, const std::string& afterLabel,
                        const DiffStyle& style) {
    if (before == after) {
        return {};
    }
    const std::vector<Line> a = SplitLines(before);
    const std::vector<Line> b = SplitLines(after);
    std::vector<std::string_view> aWhole, bWhole;
    for (const Line& line : a) {
        aWhole.push_back(line.whole);
    }
    for (const Line& line : b) {
        bWhole.push_back(line.whole);
    }
    const switcher::LineEdits edits = switcher::DiffLines(aWhole, bWhole);

    // The edit script: deletions of a change before its insertions.
    std::vector<Step> steps;
    steps.reserve(a.size() + b.size());
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && edits.deleted[i]) {
            steps.push_back({Kind::Deleted, i++, j});
        } else if (j < b.size() && edits.inserted[j]) {
            steps.push_back({Kind::Inserted, i, j++});
        } else {
            steps.push_back({Kind::Same, i++, j++});
        }
    }

    std::string_view usualEnding = "\n";
    for (const std::vector<Line>* lines : {&a, &b}) {
        const auto withEnding = std::find_if(lines->begin(), lines->end(),
                                             [](const Line& l) { return !l.ending.empty(); });
        if (withEnding != lines->end()) {
            usualEnding = withEnding->ending;
            break;
        }
    }
    const std::vector<long> sections = EnclosingSections(a);
    Writer writer(style, usualEnding);
    writer.Header(beforeLabel, afterLabel);

    const size_t context = static_cast<size_t>(std::max(style.context, 0));
    size_t s = 0;
    while (s < steps.size()) {
        // The next change, and the hunk around it with every change whose
        // unchanged lines in between are at most twice the context.
        while (s < steps.size() && steps[s].kind == Kind::Same) {
            ++s;
        }
        if (s == steps.size()) {
            break;
        }
        const size_t first = s >= context ? s - context : 0;
        size_t last = s;  // one past the last change of the hunk
        size_t scan = s;
        while (scan < steps.size()) {
            if (steps[scan].kind != Kind::Same) {
                last = ++scan;
                continue;
            }
            size_t same = scan;
            while (same < steps.size() && steps[same].kind == Kind::Same) {
                ++same;
            }
            if (same == steps.size() || same - scan > 2 * context) {
                break;
            }
            scan = same;
        }
        const size_t end = std::min(steps.size(), last + context);

        size_t beforeCount = 0, afterCount = 0;
        for (size_t k = first; k < end; ++k) {
            beforeCount += steps[k].kind != Kind::Inserted ? 1 : 0;
            afterCount += steps[k].kind != Kind::Deleted ? 1 : 0;
        }
        const size_t beforeStart = steps[first].before;
        // The section of the hunk's first line; for lines added at the end, of the last line.
        long section = -1;
        if (!a.empty()) {
            section = sections[std::min(beforeStart, a.size() - 1)];
        }
        writer.HunkHeader(
            beforeStart, beforeCount, steps[first].after, afterCount,
            section >= 0 ? SectionName(a[static_cast<size_t>(section)]) : std::string_view(),
            section >= 0);
        for (size_t k = first; k < end; ++k) {
            const Step& step = steps[k];
            if (step.kind == Kind::Same) {
                writer.Line(' ', a[step.before]);
            } else if (step.kind == Kind::Deleted) {
                writer.Line('-', a[step.before]);
            } else {
                writer.Line('+', b[step.after]);
            }
        }
        s = end;
    }
    return writer.Take();
}

}  // namespace cli
