/*
 * Turns paths into per-pixel coverage and combines coverage masks. Rasterize flattens the path
 * finely, keeps each non-horizontal segment as an edge directed top to bottom, and sorts the edges
 * by their top. For every pixel row it samples sixteen horizontal lines and finds where edges
 * cross each line. The spans inside the shape, by the path's fill rule, are added with exact
 * horizontal coverage and a weight of 1/16 per line. Intersect and Subtract multiply coverage
 * element by element and index other by this mask's size. Blur applies a separable box filter
 * twice.
 */
#include "tools/Mask.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

// Sixteen sample lines per row give vertical coverage in steps of 1/16.
constexpr int kSampleLines = 16;

struct Edge {
    double x0, y0, x1, y1;  // y0 < y1
    // Direction is the winding contribution of an edge: +1 where the outline runs downwards, -1
    // where it runs upwards.
    int direction;          // +1 downwards in the original outline, -1 upwards
};

struct Crossing {
    double x;
    int direction;
};

// Adds the covered length of [from, to) on one sample line to the pixels of `row`.
void AddSpan(double from, double to, double weight, double* row, int width) {
    from = std::max(from, 0.0);
    to = std::min(to, static_cast<double>(width));
    if (to <= from) {
        return;
    }
    // Clamping to width - 1 handles a span that ends exactly at the right border. For example,
    // 2.25 to 4.5 adds 0.75w to pixel 2, w to pixel 3 and 0.5w to pixel 4.
    const int first = static_cast<int>(std::floor(from));
    const int last = std::min(static_cast<int>(std::floor(to)), width - 1);
    if (first == last) {
        row[first] += (to - from) * weight;
        return;
    }
    row[first] += (first + 1 - from) * weight;
    for (int x = first + 1; x < last; ++x) {
        row[x] += weight;
    }
    row[last] += (to - last) * weight;
}

}  // namespace

Mask Rasterize(const QPainterPath& path, int width, int height) {
    Mask mask(width, height);
    std::vector<Edge> edges;
    // Qt flattens curves to within half a unit; flattening at sixteen times the size keeps
    // small circles round.
    constexpr double kFine = 16.0;
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(kFine, kFine))) {
        const qsizetype count = polygon.size();
        for (qsizetype i = 0; i < count; ++i) {
            const QPointF a = polygon[i] / kFine;
            const QPointF b = polygon[(i + 1) % count] / kFine;  // closes the outline
            // A horizontal edge never crosses a sample line, and it would make the division for t
            // below divide by zero.
            if (a.y() == b.y()) {
                continue;
            }
            if (a.y() < b.y()) {
                edges.push_back({a.x(), a.y(), b.x(), b.y(), 1});
            } else {
                edges.push_back({b.x(), b.y(), a.x(), a.y(), -1});
            }
        }
    }
    // Sorting by top edge lets the scan stop at the first edge that starts below the sample line.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    const double weight = 1.0 / kSampleLines;

    std::vector<Crossing> crossings;
    std::vector<double> row(width);
    for (int y = 0; y < height; ++y) {
        std::fill(row.begin(), row.end(), 0.0);
        bool any = false;
        for (int line = 0; line < kSampleLines; ++line) {
            const double sampleY = y + (line + 0.5) / kSampleLines;
            crossings.clear();
            for (const Edge& e : edges) {
                if (e.y0 > sampleY) {
                    break;
                }
                // Edges are half-open, [y0, y1), so a vertex shared by two edges yields a single
                // crossing.
                if (sampleY >= e.y1) {
                    continue;
                }
                const double t = (sampleY - e.y0) / (e.y1 - e.y0);
                crossings.push_back({e.x0 + (e.x1 - e.x0) * t, e.direction});
            }
            if (crossings.empty()) {
                continue;
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            // The winding count after crossing i decides whether the span up to crossing i + 1 is
            // inside. For two nested outlines running the same way, the counts 1, 2, 1 fill
            // everything under the winding rule, while odd-even leaves the inner one as a hole.
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += evenOdd ? 1 : crossings[i].direction;
                const bool inside = evenOdd ? (winding % 2) != 0 : winding != 0;
                if (inside) {
                    AddSpan(crossings[i].x, crossings[i + 1].x, weight, row.data(), width);
                    any = true;
                }
            }
        }
        // A row where no sample line found an inside span keeps the values the Mask was
        // constructed with.
        if (any) {
            for (int x = 0; x < width; ++x) {
                // Spans on one line do not overlap, so the clamp only trims rounding in the sum of
                // sixteen weights.
                mask.At(x, y) = std::min(row[x], 1.0);
            }
        }
    }
    return mask;
}

Mask& Mask::Intersect(const Mask& other) {
    for (std::size_t i = 0; i < cover_.size(); ++i) {
        cover_[i] *= other.cover_[i];
    }
    return *this;
}

Mask& Mask::Subtract(const Mask& other) {
    for (std::size_t i = 0; i < cover_.size(); ++i) {
        cover_[i] *= 1.0 - other.cover_[i];
    }
    return *this;
}

Mask& Mask::Blur(int radius) {
    if (radius <= 0) {
        return *this;
    }
    // Each output is the mean of 2r + 1 neighbours, so 1/3 for radius 1. Samples beyond the border
    // count as zero, so coverage fades toward the edges.
    const double scale = 1.0 / (2 * radius + 1);
    std::vector<double> line;
    // Running the horizontal and vertical box filters twice each gives a triangular kernel instead
    // of a flat one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height_; ++y) {  // horizontal
            // The row is copied first so every average reads the values from before this pass, not
            // values already blurred.
            line.assign(cover_.begin() + y * width_, cover_.begin() + (y + 1) * width_);
            for (int x = 0; x < width_; ++x) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = x + k;
                    sum += (sx >= 0 && sx < width_) ? line[sx] : 0.0;
                }
                cover_[y * width_ + x] = sum * scale;
            }
        }
        for (int x = 0; x < width_; ++x) {  // vertical
            line.resize(height_);
            for (int y = 0; y < height_; ++y) {
                line[y] = cover_[y * width_ + x];
            }
            for (int y = 0; y < height_; ++y) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sy = y + k;
                    sum += (sy >= 0 && sy < height_) ? line[sy] : 0.0;
                }
                cover_[y * width_ + x] = sum * scale;
            }
        }
    }
    return *this;
}

}  // namespace artwork
