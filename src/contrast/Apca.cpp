/*
 * Gives the contrast of a text colour on a background as a signed number, and its printed form.
 * Both luminances are lifted near black, then the lighter side selects one of two exponent pairs,
 * so swapping the colours changes more than the sign.
 */
#include "contrast/Apca.h"

#include <cmath>

namespace tintora
{

namespace
{

constexpr double kMainTrc = 2.4;
constexpr double kRedWeight = 0.2126729;
constexpr double kGreenWeight = 0.7151522;
constexpr double kBlueWeight = 0.0721750;

constexpr double kNormalBackground = 0.56;
constexpr double kNormalText = 0.57;
constexpr double kReverseText = 0.62;
constexpr double kReverseBackground = 0.65;

constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;
constexpr double kScale = 1.14;
constexpr double kLowOffset = 0.027;
constexpr double kDeltaYMin = 0.0005;
constexpr double kLowClip = 0.1;

double Channel(qint32 color, int shift)
{
    return std::pow(double((color >> shift) & 255) / 255.0, kMainTrc);
}

// Near black the screen luminance is lifted smoothly, for the flare a real
// display has.
double SoftClampBlack(double y)
{
    // Black, 0, becomes 0.022^1.414, about 0.0045. The added term is 0 at the threshold, so the
    // curve has no jump there, and the test keeps the base of the power from going negative.
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

double ApcaLuminance(qint32 color)
{
    return kRedWeight * Channel(color, 0) + kGreenWeight * Channel(color, 8) +
           kBlueWeight * Channel(color, 16);
}

double ApcaContrast(qint32 text, qint32 background)
{
    const double textY = SoftClampBlack(ApcaLuminance(text));
    const double backgroundY = SoftClampBlack(ApcaLuminance(background));
    if (std::abs(backgroundY - textY) < kDeltaYMin)
        return 0.0;
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, kNormalBackground) - std::pow(textY, kNormalText)) * kScale;
        // Black on white has sapc near 1.087, which gives Lc 106.0. The smallest result let
        // through is 7.3, from 0.1.
        return sapc < kLowClip ? 0.0 : (sapc - kLowOffset) * 100.0;
    }
    // Negative here, so the offset is added to bring it towards 0.
    const double sapc = (std::pow(backgroundY, kReverseBackground) - std::pow(textY, kReverseText)) * kScale;
    return sapc > -kLowClip ? 0.0 : (sapc + kLowOffset) * 100.0;
}

QString ApcaContrastText(double lc)
{
    if (!std::isfinite(lc))
        return QStringLiteral("Lc ?");
    // Rounded to a tenth, as the value lies in binary (a written 63.05 is
    // a little below it): 74.96 is 75.0, never cut to 74.9.
    QString text = QString::number(lc, 'f', 1);
    // A value such as -0.04 rounds to a zero that keeps its sign.
    if (text == QStringLiteral("-0.0"))
        text = QStringLiteral("0.0");
    return QStringLiteral("Lc ") + text;
}

} // namespace tintora
