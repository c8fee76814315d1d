#pragma once

#include "contrast/Contrast.h"

#include <QtGlobal>

#include <optional>

namespace tintora
{

// The colour nearest `text` (least CIEDE2000 difference) of the same OKLCH
// hue that meets `level` against `background`, as an 8-bit sRGB value
// 0x00BBGGRR checked with the unrounded ratio. `text` itself when it passes
// already; none when no colour of its hue passes (then neither black nor
// white does). A grey text stays grey.
//
// The search runs along OKLCH lightness, towards the darker and the lighter
// side, for a range of chromas from grey to the most the hue has in sRGB,
// then once more on finer chromas around the best one found, and last tries
// the best colour's 8-bit neighbours of the same hue.
std::optional<qint32> NearestPassingColor(qint32 text, qint32 background,
                                          ContrastLevel level = ContrastLevel::AaNormal);

} // namespace tintora
