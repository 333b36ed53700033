#include "tools/Background.h"

#include <algorithm>
#include <cmath>

#include "tools/MedianCut.h"

namespace artwork {

namespace {

// How many palette entries the sky ramp takes; the painted details get the rest.
constexpr int kRampSteps = 26;
// How far (in 0..255 steps) the ordered pattern moves a painted pixel before it takes the
// nearest colour: enough to break up bands on the shaded metal, too little to make noise.
constexpr double kDetailDither = 10.0;
// Pixels painted over less than this still count as sky: the far fringe of a soft shadow.
constexpr double kBarelyPainted = 1.0 / 64;

double Distance(const Colour& a, const Colour& b) {
    const double dr = (a.r - b.r) * 255;
    const double dg = (a.g - b.g) * 255;
    const double db = (a.b - b.b) * 255;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace

IndexedImage ReduceBackground(const BackgroundScene& scene, int colours) {
    const Canvas& canvas = scene.canvas;
    const std::vector<Colour>& rows = scene.skyRows;
    const int height = canvas.Height();
    const int width = canvas.Width();

    // Where each row lies along the sky, measured as distance travelled in colour.
    std::vector<double> along(height, 0.0);
    for (int y = 1; y < height; ++y) {
        along[y] = along[y - 1] + Distance(rows[y - 1], rows[y]);
    }
    const double total = along.back();
    const int steps = std::min(kRampSteps, colours - 1);

    // The ramp: `steps` colours evenly spaced along the sky.
    std::vector<Rgb> palette;
    for (int k = 0; k < steps; ++k) {
        const double target = total * k / (steps - 1);
        int y = 0;
        while (y + 1 < height - 1 && along[y + 1] < target) {
            ++y;
        }
        const double span = along[y + 1] - along[y];
        const double t = span > 0 ? std::clamp((target - along[y]) / span, 0.0, 1.0) : 0.0;
        palette.push_back(ToRgb(Mix(rows[y], rows[y + 1], t)));
    }

    // The painted details: a palette of their own from what they look like.
    std::vector<Rgb> painted;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.Painted(x, y) >= kBarelyPainted) {
                painted.push_back(ToRgb(canvas.At(x, y)));
            }
        }
    }
    for (const Rgb& c : MedianCut(painted, colours - steps)) {
        palette.push_back(c);
    }
    while (static_cast<int>(palette.size()) < colours) {
        palette.push_back(palette.back());
    }

    IndexedImage image(width, height, palette);
    for (int y = 0; y < height; ++y) {
        const double position = total > 0 ? along[y] / total * (steps - 1) : 0.0;
        const int below = std::min(static_cast<int>(std::floor(position)), steps - 1);
        const double fraction = position - below;
        for (int x = 0; x < width; ++x) {
            const double threshold = DitherThreshold(x, y);
            if (canvas.Painted(x, y) >= kBarelyPainted) {
                const Colour c = canvas.At(x, y);
                const double shift = (threshold - 0.5) * kDetailDither;
                image.At(x, y) = static_cast<std::uint8_t>(
                    Nearest(palette, c.r * 255 + shift, c.g * 255 + shift, c.b * 255 + shift));
            } else {
                const int step = std::min(below + (fraction > threshold ? 1 : 0), steps - 1);
                image.At(x, y) = static_cast<std::uint8_t>(step);
            }
        }
    }
    return image;
}

}  // namespace artwork
