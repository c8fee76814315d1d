/*
 * Computes the WCAG contrast ratio of two colours, compares it with the ratio each level requires,
 * and turns ratios and levels into text. Verdicts use the full ratio; ContrastRatioText cuts it
 * for display only, so its text should not be read back to judge a pair.
 */
#include "contrast/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tintora
{

namespace
{

struct LinearTable {
    std::array<double, 256> value{};
    LinearTable()
    {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The straight part near black covers channels 0 to 10; 11 / 255 is about 0.0431 and
            // takes the power.
            value[std::size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
    }
};

// Keeps the low byte only, so callers can pass the shifted colour with higher channels still in
// it. The table is filled on the first call.
double Linear(int channel)
{
    static const LinearTable table;
    return table.value[std::size_t(channel & 255)];
}

} // namespace

double RelativeLuminance(qint32 color)
{
    return 0.2126 * Linear(color) + 0.7152 * Linear(color >> 8) + 0.0722 * Linear(color >> 16);
}

double ContrastRatio(qint32 first, qint32 second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 keeps the divisor above 0 for black: white on black is 1.05 / 0.05 = 21. Taking the
    // larger and smaller makes the order of arguments irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double RequiredRatio(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AaNormal:
    case ContrastLevel::AaaLarge:
        return 4.5;
    case ContrastLevel::AaLarge:
    case ContrastLevel::NonText:
        return 3.0;
    case ContrastLevel::AaaNormal:
        return 7.0;
    }
    return 4.5;
}

QString ContrastLevelName(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AaNormal:
        return QStringLiteral("AA normal text");
    case ContrastLevel::AaLarge:
        return QStringLiteral("AA large text");
    case ContrastLevel::AaaNormal:
        return QStringLiteral("AAA normal text");
    case ContrastLevel::AaaLarge:
        return QStringLiteral("AAA large text");
    case ContrastLevel::NonText:
        return QStringLiteral("Non-text");
    }
    return QString();
}

QString RequiredRatioText(ContrastLevel level)
{
    // QString::number drops needless decimals, giving 3:1 and not 3.0:1.
    return QString::number(RequiredRatio(level)) + QStringLiteral(":1");
}

QString ContrastLevelKey(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AaNormal:
        return QStringLiteral("aa");
    case ContrastLevel::AaLarge:
        return QStringLiteral("aa-large");
    case ContrastLevel::AaaNormal:
        return QStringLiteral("aaa");
    case ContrastLevel::AaaLarge:
        return QStringLiteral("aaa-large");
    case ContrastLevel::NonText:
        return QStringLiteral("non-text");
    }
    return QString();
}

std::optional<ContrastLevel> FindContrastLevel(QStringView key)
{
    for (ContrastLevel level : kContrastLevels)
        if (key.compare(ContrastLevelKey(level), Qt::CaseInsensitive) == 0)
            return level;
    return std::nullopt;
}

bool MeetsLevel(double ratio, ContrastLevel level)
{
    // A ratio exactly on the limit passes.
    return ratio >= RequiredRatio(level);
}

QString ContrastRatioText(double ratio)
{
    // NaN and infinity have no integer form, so they must leave before the conversion below.
    if (!std::isfinite(ratio))
        return QStringLiteral("?");
    double hundredths = std::floor(ratio * 100.0);
    // The product is rounded once; when that carried it up to the next whole
    // hundredth, the exact difference is negative and the cut goes one lower.
    if (std::fma(ratio, 100.0, -hundredths) < 0)
        hundredths -= 1.0;
    const qint64 h = qint64(hundredths);
    // The remainder is padded to two digits: 405 hundredths become 4.05:1, not 4.5:1.
    return QStringLiteral("%1.%2:1").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
}

} // namespace tintora
