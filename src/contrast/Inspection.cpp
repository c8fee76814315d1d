/*
 * Gathers the contrast figures for a pair of colours and, for an inspection, the closest entry of
 * each colour set. The sets are searched for the text colour alone, so the background has no
 * bearing on those matches.
 */
#include "contrast/Inspection.h"

#include "contrast/Apca.h"
#include "contrast/ColorDifference.h"
#include "contrast/NearestPassing.h"

namespace tintora
{

ContrastSummary SummarizeContrast(qint32 text, qint32 background, ContrastLevel fixLevel)
{
    ContrastSummary s;
    s.text = text;
    s.background = background;
    s.ratio = ContrastRatio(text, background);
    for (ContrastLevel level : kContrastLevels)
        s.meets[std::size_t(level)] = MeetsLevel(s.ratio, level);
    s.apcaLc = ApcaContrast(text, background);
    s.fixLevel = fixLevel;
    s.fix = NearestPassingColor(text, background, fixLevel);
    // Without a fix the difference stays 0, so test fix before reading it.
    if (s.fix)
        s.fixDeltaE2000 = DeltaE2000(text, *s.fix);
    return s;
}

Inspection Inspect(qint32 text, qint32 background, ContrastLevel fixLevel)
{
    Inspection inspection{SummarizeContrast(text, background, fixLevel), {}};
    inspection.nearest.reserve(kColorSets.size());
    for (ColorSetId set : kColorSets)
        inspection.nearest.push_back({set, NearestInSet(set, text)});
    return inspection;
}

} // namespace tintora
