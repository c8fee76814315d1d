#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// Colours as people with a colour-vision deficiency see them, so that the
// inspector can judge a text and its background as they see them too.
//
// Protan, deutan and tritan deficiencies follow Machado, Oliveira and
// Fernandes (2009): one matrix per tenth of severity (1.0 is the dichromacy,
// protanopia and so on; below it the anomalous trichromacy), applied to
// linear-light sRGB. Achromatopsia keeps only the relative luminance; at a
// lower severity it is the blend of the colour and that grey, in linear light.
// Colours are 0x00BBGGRR.
namespace tintora
{

enum class ColorVision { Protan, Deutan, Tritan, Achromat };
inline constexpr std::array<ColorVision, 4> kColorVisions{ColorVision::Protan, ColorVision::Deutan,
                                                          ColorVision::Tritan, ColorVision::Achromat};

// Severities are whole tenths, 0 (typical colour vision) to 10.
inline constexpr int kFullSeverity = 10;

// "Protanopia", "Deuteranopia", "Tritanopia", "Achromatopsia" at full
// severity; "Protanomaly", "Deuteranomaly", "Tritanomaly", "Achromatomaly"
// below it.
QString ColorVisionName(ColorVision vision, int severityTenths);

// "0.7": a severity as the settings file and the window write it.
QString SeverityText(int severityTenths);

struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

// The simulated colour in linear light, before it is brought into 0..1: a
// saturated colour may come out a little beyond sRGB.
LinearRgb SimulateLinear(ColorVision vision, int severityTenths, qint32 color);

// The simulated colour as 8-bit sRGB, each channel clamped and rounded.
qint32 SimulateColorVision(ColorVision vision, int severityTenths, qint32 color);

// A text colour on its background as someone with that colour vision sees
// both, and the WCAG 2 ratio of what they see.
struct SimulatedPair {
    ColorVision vision = ColorVision::Protan;
    qint32 text = 0;
    qint32 background = 0xFFFFFF;
    double ratio = 1;
};

SimulatedPair SimulatePair(ColorVision vision, int severityTenths, qint32 text, qint32 background);

} // namespace tintora
