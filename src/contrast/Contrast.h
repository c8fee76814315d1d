#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// Contrast as WCAG 2.x defines it, for 8-bit sRGB colour values 0x00BBGGRR.
// Ratios are compared with the levels unrounded: #777777 on white is 4.4776:1
// and fails 4.5:1, however a display would round it.
namespace tintora
{

// 0 for black to 1 for white; the sRGB transfer with the 0.04045 threshold.
double RelativeLuminance(qint32 color);

// (lighter + 0.05) / (darker + 0.05), 1 to 21; either colour may be the text.
double ContrastRatio(qint32 first, qint32 second);

// The five results a text and its background are judged by, in the order
// they are reported.
enum class ContrastLevel { AaNormal, AaLarge, AaaNormal, AaaLarge, NonText };
inline constexpr std::array<ContrastLevel, 5> kContrastLevels{
    ContrastLevel::AaNormal, ContrastLevel::AaLarge, ContrastLevel::AaaNormal, ContrastLevel::AaaLarge,
    ContrastLevel::NonText};

// 4.5, 3, 7, 4.5 and 3; written "4.5:1", "3:1", "7:1".
double RequiredRatio(ContrastLevel level);
QString RequiredRatioText(ContrastLevel level);
// "AA normal text", "AA large text", "AAA normal text", "AAA large text",
// "Non-text".
QString ContrastLevelName(ContrastLevel level);
// "aa", "aa-large", "aaa", "aaa-large", "non-text": a level as a command line
// or a settings file writes it; FindContrastLevel reads it back, ignoring case.
QString ContrastLevelKey(ContrastLevel level);
std::optional<ContrastLevel> FindContrastLevel(QStringView key);

bool MeetsLevel(double ratio, ContrastLevel level);

// "4.47:1": two decimals, cut rather than rounded, so that a ratio shown as
// 4.50:1 always passes 4.5.
QString ContrastRatioText(double ratio);

} // namespace tintora
