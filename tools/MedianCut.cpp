/*
 * Builds a palette by median cut and supplies the nearest-colour and ordered-dither helpers that
 * map pixels onto it. MedianCut sorts the colours, merges equal ones into weighted entries, then
 * keeps splitting the box with the largest error. Measure gives each box its error and widest
 * channel, and Mean gives its weighted average. All boxes index one shared entry list as disjoint
 * contiguous ranges, and a split reorders only its own range, so the other boxes stay valid.
 */
#include "tools/MedianCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace artwork {

namespace {

// One distinct colour and the number of input pixels that have it.
struct Entry {
    std::array<int, 3> channel;
    long weight;
};

struct Box {
    std::size_t begin, end;  // range in the entry list
    double error;            // weighted squared distance of its entries from their mean
    int axis;                // the channel with the largest spread
};

// Each channel's spread is the weighted sum of squares minus the squared weighted sum over the
// total weight, which is the total weight times the variance: values 0 and 10 of weight 1 give 100
// - 100 / 2 = 50. The first channel wins a tie, and starting below zero makes channel 0 the axis
// when every spread is zero.
Box Measure(const std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    double weight = 0;
    for (std::size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double v = entries[i].channel[c];
            sum[c] += v * entries[i].weight;
            squares[c] += v * v * entries[i].weight;
        }
        weight += entries[i].weight;
    }
    Box box{begin, end, 0.0, 0};
    double widest = -1;
    for (int c = 0; c < 3; ++c) {
        const double spread = squares[c] - sum[c] * sum[c] / weight;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = c;
        }
    }
    return box;
}

Rgb Mean(const std::vector<Entry>& entries, const Box& box) {
    double sum[3] = {0, 0, 0};
    double weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c) {
            sum[c] += static_cast<double>(entries[i].channel[c]) * entries[i].weight;
        }
        weight += entries[i].weight;
    }
    auto mean = [&](int c) { return static_cast<std::uint8_t>(std::lround(sum[c] / weight)); };
    return {mean(0), mean(1), mean(2)};
}

}  // namespace

std::vector<Rgb> MedianCut(std::vector<Rgb> colours, int count) {
    if (colours.empty() || count <= 0) {
        return {};
    }
    auto key = [](const Rgb& c) { return std::tuple(c.r, c.g, c.b); };
    // Sorting puts equal colours side by side for the merge below, and it makes the result
    // independent of the input order.
    std::sort(colours.begin(), colours.end(),
              [&](const Rgb& l, const Rgb& r) { return key(l) < key(r); });
    std::vector<Entry> entries;
    for (const Rgb& c : colours) {
        if (!entries.empty() && entries.back().channel == std::array<int, 3>{c.r, c.g, c.b}) {
            ++entries.back().weight;
        } else {
            entries.push_back({{c.r, c.g, c.b}, 1});
        }
    }

    std::vector<Box> boxes{Measure(entries, 0, entries.size())};
    while (static_cast<int>(boxes.size()) < count) {
        // The box with the largest error that still holds two colours; the first on a tie.
        std::size_t pick = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin >= 2 &&
                (pick == boxes.size() || boxes[i].error > boxes[pick].error)) {
                pick = i;
            }
        }
        // Every box holds a single colour, so fewer than `count` colours come back.
        if (pick == boxes.size()) {
            break;
        }
        const Box box = boxes[pick];
        const int axis = box.axis;
        // Ordering by the axis and then by all channels is a total order, so the cut does not
        // depend on the order the entries were left in.
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [axis](const Entry& l, const Entry& r) {
                      if (l.channel[axis] != r.channel[axis]) {
                          return l.channel[axis] < r.channel[axis];
                      }
                      return l.channel < r.channel;
                  });
        long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += entries[i].weight;
        }
        // Cut after the entry that reaches half the weight, leaving both parts non-empty.
        std::size_t cut = box.begin;
        long running = 0;
        // The loop takes at least one entry and stops before the last, so both parts are
        // non-empty. With weights 1, 1, 5, the running weight is 1 and then 2, never half of 7,
        // and the cut falls before the 5.
        while (cut < box.end - 1) {
            running += entries[cut].weight;
            ++cut;
            if (2 * running >= total) {
                break;
            }
        }
        boxes[pick] = Measure(entries, box.begin, cut);
        boxes.push_back(Measure(entries, cut, box.end));
    }

    std::vector<Rgb> palette;
    for (const Box& box : boxes) {
        palette.push_back(Mean(entries, box));
    }
    // The palette is ordered by 3r + 4g + 2b, the weighting Nearest uses, with ties settled by the
    // channels.
    std::sort(palette.begin(), palette.end(), [&](const Rgb& l, const Rgb& r) {
        const int ll = 3 * l.r + 4 * l.g + 2 * l.b;
        const int rl = 3 * r.r + 4 * r.g + 2 * r.b;
        return ll != rl ? ll < rl : key(l) < key(r);
    });
    return palette;
}

// Compares squared weighted distances, so no square root is needed. The strict comparison keeps
// the lowest index on a tie, and an empty palette gives 0.
int Nearest(const std::vector<Rgb>& palette, double r, double g, double b) {
    int best = 0;
    double bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const double dr = palette[i].r - r;
        const double dg = palette[i].g - g;
        const double db = palette[i].b - b;
        const double distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Only the low three bits of x and y count, so the pattern repeats every 8 pixels. Within an 8 x 8
// block, each rank 0..63 occurs once. Pixel (0, 0) has rank 0 and threshold 1/128; pixel (0, 1)
// has b = 1, rank 32 and threshold 65/128.
double DitherThreshold(int x, int y) {
    // Bayer's matrix built bit by bit: the bits of x ^ y and x interleaved, in reverse order.
    const int a = x & 7;
    const int b = (x ^ y) & 7;
    const int rank = ((b & 1) << 5) | ((a & 1) << 4) | ((b & 2) << 2) | ((a & 2) << 1) |
                     ((b & 4) >> 1) | ((a & 4) >> 2);
    return (rank + 0.5) / 64.0;
}

}  // namespace artwork
