// The refresh: everything the window shows is rewritten from the three
// component scroll bars.
#include "mainwindow/BoxText.h"
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"
#include "color/HexNotation.h"
#include "color/HexRamp.h"
#include "errors/Guard.h"
#include "os/StartupTrace.h"
#include "widgets/CaptionLabel.h"
#include "widgets/ClickLabel.h"
#include "widgets/FRMS.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"
#include "windowing/Display.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace tintora
{

// The HTML item is asked first, then Visual Basic; with neither checked the result is None, so the
// third menu item needs no test.
HexNotation frmMain::CurrentNotation() const
{
    if (mnuOptionsHexNotationHTML->isChecked())
        return HexNotation::HTML;
    if (mnuOptionsHexNotationVisualBasic->isChecked())
        return HexNotation::VisualBasic;
    return HexNotation::None;
}

// Data runs one way: scroll bars to number boxes and colour boxes, then from the colour boxes to
// the captions, and from the captions to the texts kept for copying. Later steps read what earlier
// ones wrote, so their order matters.
void frmMain::DoColorRGB()
{
    Guard("MAIN", "DoColorRGB", [&] {
        // While this is false hsbRGB_Change does nothing, so a bar moved during the refresh cannot
        // start a second one inside it.
        RefreshEnabled = false;
        auto r = [&] { return hsbRGB(1)->value(); };
        auto g = [&] { return hsbRGB(2)->value(); };
        auto b = [&] { return hsbRGB(3)->value(); };
        SetBoxText(txtRGB(1), QString::number(r()));
        SetBoxText(txtRGB(2), QString::number(g()));
        SetBoxText(txtRGB(3), QString::number(b()));
        txtRGB(1)->setBackColor(ToQColor(ComposeColor(r(), 0, 0)));
        txtRGB(2)->setBackColor(ToQColor(ComposeColor(0, g(), 0)));
        txtRGB(3)->setBackColor(ToQColor(ComposeColor(0, 0, b())));
        picSelectedColor->setBackColor(ToQColor(ComposeColor(r(), g(), b())));
        const qint32 selected = FromQColor(picSelectedColor->backColor());
        ClearNoteUnlessAbout(selected);
        picNearestSolidColor->setBackColor(ToQColor(GetNearestColor(this, selected)));

        SetBoxText(txtHex, HexEntryText(selected, CurrentNotation()));
        const qint16 r1 = ColorComponent(selected, 1);
        const qint16 g1 = ColorComponent(selected, 2);
        const qint16 b1 = ColorComponent(selected, 3);
        // A rampSent_ of zero or more takes the place of the bar's own value; a negative one means
        // the bar is read.
        const qint16 thumb = rampSent_ >= 0 ? rampSent_ : qint16(hsbHex->value());
        hsbHex->setValue(RampThumbPosition(thumb, r1, g1, b1));
        lblSelectedColorRGB->setCaption(RgbLabelCaption(r1, g1, b1));
        lblSelectedColorHex->setCaption(HexLabelCaption(selected, CurrentNotation()));
        // Made from the caption just set, so this has to follow setCaption or the copy would be of
        // the previous colour.
        copyTexts_.selectedColorHex = HexCopyText(lblSelectedColorHex->caption());
        copyTexts_.selectedColorRGB = RgbCopyText(lblSelectedColorRGB->caption());

        const qint32 nearest = FromQColor(picNearestSolidColor->backColor());
        // Red is the low byte: 0x336699 gives 0x99 = 153, then 0x6600 / 256 = 102, then 0x330000 /
        // 65536 = 51.
        lblNearestSolidColorRGB->setCaption(
            RgbLabelCaption(nearest & 0xFF, (nearest & 0xFF00) / 256, (nearest & 0xFF0000) / 65536));
        lblNearestSolidColorHex->setCaption(HexLabelCaption(nearest, CurrentNotation()));
        copyTexts_.nearestSolidColorHex = HexCopyText(lblNearestSolidColorHex->caption());
        copyTexts_.nearestSolidColorRGB = RgbCopyText(lblNearestSolidColorRGB->caption());
        DescribeColors();
        // Raised before the signal goes out, so that a receiver which moves a component bar gets
        // its refresh.
        RefreshEnabled = true;
        emit colorChanged(selected);
    });
}

void frmMain::hsbRGB_Change(int)
{
    if (RefreshEnabled)
        DoColorRGB();
}

void frmMain::Form_Paint(QPainter &painter)
{
    // The borders are painted on every paint; the refresh runs on the first.
    FormControl3d(this, hsbHex, 1, painter);
    for (int i = 1; i <= 3; ++i)
        FormControl3d(this, hsbRGB(i), 1, painter);
    // The flag is set before the refresh, which changes widgets and may bring on another paint;
    // that one must not refresh again.
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        StartupMark("paint");
        DoColorRGB();
        // A zero timer runs once control is back in the event loop, so both windows are restored
        // after this paint has ended.
        QTimer::singleShot(0, this, &frmMain::InspectorRestore);
        QTimer::singleShot(0, this, &frmMain::SwatchesRestore);
        StartupMark("refreshed");
    }
}

} // namespace tintora
