/*
 * Writes findings that were already worked out as text and computes no colour itself. The pieces
 * nest: InspectorReportText adds the two colours and the set matches around ContrastReportLines,
 * which in turn calls LevelResultLine for each level and FixText for the suggestion. Hex and
 * DeltaText keep the notation alike in all of them.
 */
#include "contrast/ContrastReport.h"

#include "color/ColorValue.h"
#include "contrast/Apca.h"

namespace tintora
{

namespace
{

QString Hex(qint32 color)
{
    // Red is in the lowest byte, so the plain digits read BBGGRR; swapping the outer pairs turns
    // 0x0000FF from "0000FF" into "#FF0000".
    return QLatin1Char('#') + PairSwap(SixDigitHex(color));
}

QString DeltaText(double delta)
{
    return QStringLiteral("ΔE2000 ") + QString::number(delta, 'f', 2);
}

} // namespace

QString LevelResultLine(const ContrastSummary &summary, ContrastLevel level)
{
    return QStringLiteral("%1 (%2): %3")
        .arg(ContrastLevelName(level), RequiredRatioText(level),
             summary.Meets(level) ? QStringLiteral("pass") : QStringLiteral("fail"));
}

QString FixText(const ContrastSummary &summary)
{
    // Must come first, because the lines below dereference the optional.
    if (!summary.fix)
        return QStringLiteral("none of this hue");
    if (*summary.fix == summary.text)
        return Hex(summary.text) + QStringLiteral(", passes as it is");
    return Hex(*summary.fix) + QStringLiteral(", ") + DeltaText(summary.fixDeltaE2000);
}

QString NearestColorText(const NearestColor &nearest)
{
    const QString hex = Hex(nearest.entry.color);
    // The comparison is exact, so a code that differs from the hex only in letter case counts as a
    // name and gets the hex in parentheses.
    const QString name =
        nearest.entry.code == hex ? hex : nearest.entry.code + QStringLiteral(" (") + hex + u')';
    return name + QStringLiteral(", ") + DeltaText(nearest.deltaE2000);
}

QStringList ContrastReportLines(const ContrastSummary &summary)
{
    QStringList lines;
    lines << QStringLiteral("Contrast: ") + ContrastRatioText(summary.ratio);
    for (ContrastLevel level : kContrastLevels)
        lines << LevelResultLine(summary, level);
    lines << QStringLiteral("APCA: ") + ApcaContrastText(summary.apcaLc) + QStringLiteral(" (informational)");
    lines << QStringLiteral("Nearest passing color (%1): %2")
                 .arg(ContrastLevelName(summary.fixLevel), FixText(summary));
    return lines;
}

QString NearestReportLine(const NearestColor &nearest)
{
    return NearestColorText(nearest);
}

QString InspectorReportText(const Inspection &inspection)
{
    QStringList lines;
    lines << QStringLiteral("Text: ") + Hex(inspection.contrast.text);
    lines << QStringLiteral("Background: ") + Hex(inspection.contrast.background);
    lines << ContrastReportLines(inspection.contrast);
    for (const SetMatch &match : inspection.nearest)
        lines << ColorSetTitle(match.set) + QStringLiteral(": ") + NearestColorText(match.nearest);
    // join puts line ends only between lines, so the last one is added here.
    return lines.join(u'\n') + u'\n';
}

} // namespace tintora
