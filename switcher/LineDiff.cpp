#include "switcher/LineDiff.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace switcher {

namespace {

// Myers' O(ND) difference algorithm, split at the middle of the edit path so
// that it needs memory in proportion to the lines only. Lines are compared as
// numbers, equal numbers for equal lines.
class Differ {
  public:
    Differ(const std::vector<int>& a, const std::vector<int>& b, LineEdits& edits)
        : a_(a), b_(b), edits_(edits) {}

    void Compare(int a0, int a1, int b0, int b1) {
        while (a0 < a1 && b0 < b1 && a_[a0] == b_[b0]) {
            ++a0;
            ++b0;
        }
        while (a0 < a1 && b0 < b1 && a_[a1 - 1] == b_[b1 - 1]) {
            --a1;
            --b1;
        }
        if (a0 == a1 || b0 == b1) {
            for (int i = a0; i < a1; ++i) {
                edits_.deleted[i] = true;
            }
            for (int j = b0; j < b1; ++j) {
                edits_.inserted[j] = true;
            }
            return;
        }
        const auto [x, y] = Split(a0, a1, b0, b1);
        Compare(a0, x, b0, y);
        Compare(x, a1, y, b1);
    }

  private:
    // A point on a shortest edit path from (a0, b0) to (a1, b1) that lies
    // strictly between the two; both ranges are non-empty and differ at both
    // ends. Forward and backward searches run from the two corners until their
    // furthest-reaching paths overlap.
    std::pair<int, int> Split(int a0, int a1, int b0, int b1) {
        const int n = a1 - a0;
        const int m = b1 - b0;
        const int maxD = (n + m + 1) / 2;
        const int offset = maxD + 1;
        const int size = 2 * maxD + 3;
        forward_.assign(static_cast<size_t>(size), -1);
        backward_.assign(static_cast<size_t>(size), -1);
        forward_[offset + 1] = 0;
        backward_[offset + 1] = 0;
        const int delta = n - m;
        const bool odd = (delta & 1) != 0;
        // Diagonals that ran off the grid are not followed again.
        int forwardStart = 0, forwardEnd = 0, backwardStart = 0, backwardEnd = 0;

        for (int d = 0; d <= maxD; ++d) {
            for (int k = -d + forwardStart; k <= d - forwardEnd; k += 2) {
                int x = (k == -d || (k != d && forward_[offset + k - 1] < forward_[offset + k + 1]))
                            ? forward_[offset + k + 1]
                            : forward_[offset + k - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a_[a0 + x] == b_[b0 + y]) {
                    ++x;
                    ++y;
                }
                forward_[offset + k] = x;
                if (x > n) {
                    forwardEnd += 2;
                } else if (y > m) {
                    forwardStart += 2;
                } else if (odd) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < size && backward_[other] != -1 &&
                        x >= n - backward_[other]) {
                        return {a0 + x, b0 + y};
                    }
                }
            }
            for (int k = -d + backwardStart; k <= d - backwardEnd; k += 2) {
                int x =
                    (k == -d || (k != d && backward_[offset + k - 1] < backward_[offset + k + 1]))
                        ? backward_[offset + k + 1]
                        : backward_[offset + k - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a_[a1 - 1 - x] == b_[b1 - 1 - y]) {
                    ++x;
                    ++y;
                }
                backward_[offset + k] = x;
                if (x > n) {
                    backwardEnd += 2;
                } else if (y > m) {
                    backwardStart += 2;
                } else if (!odd) {
                    const int other = offset + delta - k;
                    if (other >= 0 && other < size && forward_[other] != -1) {
                        const int forwardX = forward_[other];
                        const int forwardY = forwardX - (delta - k);
                        if (forwardX >= n - x) {
                            return {a0 + forwardX, b0 + forwardY};
                        }
                    }
                }
            }
        }
        // Not reached: the paths always meet by d = maxD. Splitting after the
        // first line keeps the result correct should they not.
        return {a0 + 1, b0};
    }

    const std::vector<int>& a_;
    const std::vector<int>& b_;
    LineEdits& edits_;
    std::vector<int> forward_;
    std::vector<int> backward_;
};

}  // namespace

LineEdits DiffLines(const std::vector<std::string_view>& before,
                    const std::vector<std::string_view>& after) {
    std::unordered_map<std::string_view, int> numbers;
    numbers.reserve(before.size() + after.size());
    auto number = [&numbers](std::string_view line) {
        return numbers.emplace(line, static_cast<int>(numbers.size())).first->second;
    };
    std::vector<int> a;
    std::vector<int> b;
    a.reserve(before.size());
    b.reserve(after.size());
    for (std::string_view line : before) {
        a.push_back(number(line));
    }
    for (std::string_view line : after) {
        b.push_back(number(line));
    }
    LineEdits edits;
    edits.deleted.assign(before.size(), false);
    edits.inserted.assign(after.size(), false);
    Differ(a, b, edits).Compare(0, static_cast<int>(a.size()), 0, static_cast<int>(b.size()));
    return edits;
}

}  // namespace switcher
