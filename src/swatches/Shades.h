#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Shades of one colour, made in OKLCH: eleven steps 50, 100, 200 ... 900,
// 950 whose lightness runs over one fixed curve from near white to near
// black. Each step keeps the input's hue and takes its chroma; where that
// leaves sRGB, the chroma alone is reduced (by bisection, hue and lightness
// kept) until the colour fits. The input itself takes the step whose
// lightness lies nearest its own and keeps its exact value there.
namespace tintora
{

inline constexpr std::array<int, 11> kShadeSteps{50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};

// OKLCH lightness of each step.
inline constexpr std::array<double, 11> kShadeLightness{0.97, 0.935, 0.88, 0.81, 0.71, 0.62,
                                                        0.54, 0.47,  0.40, 0.33, 0.24};

struct Shade {
    int step = 0;
    qint32 color = 0;
    bool isInput = false; // the input's own value at its nearest step
};

std::array<Shade, 11> MakeShades(qint32 color);

// "brand-500" for a base name and a step; a base name's shades are the set's
// names "base-50" ... "base-950".
QString ShadeName(const QString &base, int step);

} // namespace tintora
