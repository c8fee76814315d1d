// What assistive technology is told of the main window's controls (the
// labels say their own text). The swatches' names carry their colour, and
// a change of name is an event: a screen reader hears the new colour after
// a pick, a paste or any other change.
#include "mainwindow/NumberBox.h"
#include "mainwindow/frmMain.h"

#include "widgets/AccessibleText.h"
#include "widgets/CaptionLabel.h"
#include "widgets/ClickLabel.h"
#include "widgets/PictureBox.h"

#include <QLineEdit>
#include <QScrollBar>

namespace tintora
{

namespace
{

QString SwatchName(const QString &caption, const QColor &color)
{
    return CaptionName(caption) + QStringLiteral(": ") + color.name(QColor::HexRgb).toUpper();
}

} // namespace

void frmMain::NameControls()
{
    const QString channels[3] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 1; i <= 3; ++i) {
        const QString &channel = channels[i - 1];
        SetAccessibleName(hsbRGB(i), channel);
        SetAccessibleDescription(hsbRGB(i),
                                 QStringLiteral("The %1 component, 0 to 255").arg(channel.toLower()));
        SetAccessibleName(txtRGB(i), channel);
        SetAccessibleDescription(txtRGB(i),
                                 QStringLiteral("The %1 component, 0 to 255").arg(channel.toLower()));
    }
    SetAccessibleName(hsbHex, QStringLiteral("Hex ramp"));
    SetAccessibleDescription(hsbHex, QStringLiteral("From black through red and yellow to white"));
    SetAccessibleName(txtHex, QStringLiteral("Hex"));
    SetAccessibleDescription(
        txtHex, QStringLiteral("The selected color as hex digits; Enter takes a color typed here"));
    for (PictureBox *swatch : {picSelectedColor, picNearestSolidColor})
        SetAccessibleDescription(swatch, QStringLiteral("Click to copy the color swatch"));
    for (ClickLabel *label :
         {lblSelectedColorHex, lblSelectedColorRGB, lblNearestSolidColorHex, lblNearestSolidColorRGB})
        SetAccessibleDescription(label, QStringLiteral("Click to copy"));
}

void frmMain::DescribeColors()
{
    SetAccessibleName(picSelectedColor,
                      SwatchName(lblSelectedColor->caption(), picSelectedColor->backColor()));
    SetAccessibleName(picNearestSolidColor,
                      SwatchName(lblNearestSolidColor->caption(), picNearestSolidColor->backColor()));
}

} // namespace tintora
