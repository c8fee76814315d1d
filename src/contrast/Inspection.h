#pragma once

#include "contrast/ColorSets.h"
#include "contrast/Contrast.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// Everything the inspector shows for a text colour on a background, worked
// out in one call so that the window, the report and the command line agree.
namespace tintora
{

struct ContrastSummary {
    qint32 text = 0;
    qint32 background = 0xFFFFFF;
    double ratio = 1;
    std::array<bool, kContrastLevels.size()> meets{}; // by ContrastLevel
    double apcaLc = 0;
    ContrastLevel fixLevel = ContrastLevel::AaNormal;
    // NearestPassingColor for fixLevel, and its CIEDE2000 distance from text.
    std::optional<qint32> fix;
    double fixDeltaE2000 = 0;

    bool Meets(ContrastLevel level) const { return meets[std::size_t(level)]; }
};

ContrastSummary SummarizeContrast(qint32 text, qint32 background,
                                  ContrastLevel fixLevel = ContrastLevel::AaNormal);

struct SetMatch {
    ColorSetId set;
    NearestColor nearest;
};

struct Inspection {
    ContrastSummary contrast;
    std::vector<SetMatch> nearest; // one per set, in kColorSets order, for the text colour
};

Inspection Inspect(qint32 text, qint32 background, ContrastLevel fixLevel = ContrastLevel::AaNormal);

} // namespace tintora
