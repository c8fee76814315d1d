// The text on its background as people with a colour-vision deficiency see
// them: one row each for protan, deutan, tritan and achromatic vision, with
// the WCAG ratio of the simulated pair and its verdict for normal text, at
// the severity the user sets (kept in the settings).
#include "inspector/VerdictText.h"
#include "inspector/frmInspector.h"

#include "contrast/ColorVision.h"
#include "contrast/Contrast.h"
#include "settings/InspectorOptions.h"
#include "widgets/AccessibleText.h"
#include "widgets/PackedColor.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace tintora
{

namespace
{

QString HexOf(qint32 color)
{
    return ToQColor(color).name(QColor::HexRgb).toUpper();
}

} // namespace

// Creates the controls and leaves the rows without names, colours or ratios, which RefreshVisions
// fills in. It must therefore run before the first refresh.
void frmInspector::BuildVisionRows(QVBoxLayout *outer)
{
    severity_ = OptInspectorSeverityGet();
    auto *heading = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Seen with a color-vision deficiency, se&verity:"), this);
    caption->setObjectName(QStringLiteral("lblVisionCaption"));
    spnSeverity = new QDoubleSpinBox(this);
    spnSeverity->setObjectName(QStringLiteral("spnSeverity"));
    spnSeverity->setRange(0.0, 1.0);
    spnSeverity->setSingleStep(0.1);
    spnSeverity->setDecimals(1);
    // severity_ is a whole number of steps out of kFullSeverity, and the box shows it as a
    // fraction: 7 steps out of 10 would read 0.7. The value is set before the signal is connected,
    // so loading it does not write it back to the settings.
    spnSeverity->setValue(severity_ / double(kFullSeverity));
    spnSeverity->setAccessibleName(QStringLiteral("Severity"));
    spnSeverity->setAccessibleDescription(
        QStringLiteral("0 is typical color vision, 1 the full deficiency (protanopia and the others)"));
    // The buddy makes the caption's mnemonic, Alt+V, move the focus to the spin box.
    caption->setBuddy(spnSeverity);
    heading->addWidget(caption);
    heading->addWidget(spnSeverity);
    heading->addStretch(1);
    outer->addLayout(heading);

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(2);
    // The names change with the severity, so the column gets a fixed least width and does not jump
    // while the user steps through the values.
    const int nameWidth = fontMetrics().horizontalAdvance(QStringLiteral("Deuteranomaly:"));
    for (std::size_t i = 0; i < kColorVisions.size(); ++i) {
        const QString n = QString::number(i + 1);
        lblVision[i] = new QLabel(this);
        lblVision[i]->setObjectName(QStringLiteral("lblVision") + n);
        lblVision[i]->setMinimumWidth(nameWidth);
        lblVisionSample[i] = new QLabel(QStringLiteral("Sample text"), this);
        lblVisionSample[i]->setObjectName(QStringLiteral("lblVisionSample") + n);
        // A label does not paint its palette's Window colour by itself; without this the simulated
        // background would not show.
        lblVisionSample[i]->setAutoFillBackground(true);
        lblVisionSample[i]->setMargin(2);
        lblVisionSample[i]->setTextFormat(Qt::PlainText);
        lblVisionRatio[i] = new QLabel(this);
        lblVisionRatio[i]->setObjectName(QStringLiteral("lblVisionRatio") + n);
        lblVisionRatio[i]->setMinimumWidth(
            fontMetrics().horizontalAdvance(QStringLiteral("21.00:1, %1").arg(VerdictText(false))));
        rows->addWidget(lblVision[i], int(i), 0);
        rows->addWidget(lblVisionSample[i], int(i), 1);
        rows->addWidget(lblVisionRatio[i], int(i), 2);
    }
    // The empty fourth column takes the spare width, which keeps the three filled ones together at
    // the left.
    rows->setColumnStretch(3, 1);
    outer->addLayout(rows);

    connect(spnSeverity, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        // Rounded rather than cut off, since a product that comes out as 6.9999 has to count as 7
        // and not as 6.
        const int tenths = int(std::lround(value * kFullSeverity));
        if (tenths == severity_)
            return;
        severity_ = tenths;
        OptInspectorSeveritySet(tenths);
        // Called directly because RefreshNow returns early while current_ is set, and a new
        // severity does not clear that flag. The rest of the inspection is computed from the two
        // colours alone and stays valid.
        RefreshVisions();
        DescribeControls();
    });
}

// Simulates from text_ and background_ themselves, not from inspection_, so it can run on its own
// after a change of severity as well as at the end of RefreshNow.
void frmInspector::RefreshVisions()
{
    for (std::size_t i = 0; i < kColorVisions.size(); ++i) {
        const ColorVision vision = kColorVisions[i];
        const SimulatedPair pair = SimulatePair(vision, severity_, text_, background_);
        lblVision[i]->setText(ColorVisionName(vision, severity_) + u':');
        // A changed copy of the label's palette goes back in one call, so the roles not named here
        // keep their colours.
        QPalette colors = lblVisionSample[i]->palette();
        colors.setColor(QPalette::Window, ToQColor(pair.background));
        colors.setColor(QPalette::WindowText, ToQColor(pair.text));
        lblVisionSample[i]->setPalette(colors);
        lblVisionRatio[i]->setText(QStringLiteral("%1, %2").arg(
            ContrastRatioText(pair.ratio), VerdictText(MeetsLevel(pair.ratio, ContrastLevel::AaNormal))));
        const QString seen = ColorVisionName(vision, severity_);
        // Every sample reads the same on screen, so its accessible name carries the vision and
        // both simulated colours instead.
        SetAccessibleName(lblVisionSample[i],
                          QStringLiteral("%1: %2 on %3").arg(seen, HexOf(pair.text), HexOf(pair.background)));
        SetAccessibleName(lblVisionRatio[i],
                          QStringLiteral("%1: %2, AA normal text %3")
                              .arg(seen, ContrastRatioText(pair.ratio),
                                   MeetsLevel(pair.ratio, ContrastLevel::AaNormal) ? QStringLiteral("pass")
                                                                                   : QStringLiteral("fail")));
    }
}

} // namespace tintora
