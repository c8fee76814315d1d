/*
 * Shows the display's driver, resolution, colours, DPI and raster capabilities, none of which can
 * be edited here. The constructor lays out the controls with placeholder texts and ends with
 * Form_Load, which reads the values and ticks the capability boxes. Both walk the CapabilityBoxes
 * table and meet through the object names it gives, so a box is described in one place. The Modify
 * button hands over to the system's own settings panel.
 */
#include "dialogs/frmPropertiesDisplay.h"

#include "dialogs/DialogParts.h"
#include "dialogs/DisplayDriver.h"
#include "dialogs/DisplayTexts.h"
#include "errors/Guard.h"
#include "os/ProcessStart.h"
#include "widgets/AddControl.h"
#include "widgets/Fonts.h"
#include "widgets/GrowToText.h"
#include "widgets/Twips.h"
#include "windowing/Display.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tintora
{

frmPropertiesDisplay::frmPropertiesDisplay(QWidget *owner) : FixedToolDialog(owner)
{
    setObjectName(QStringLiteral("frmPropertiesDisplay"));
    setFixedSize(TwipsSize(7095, 4650));
    setWindowTitle(QStringLiteral("Display Properties"));
    // Comes before the controls are made: GrowToCaption measures with the box's font, which is
    // inherited from the dialog unless the box has its own.
    setFont(ClassicFont(8.25, false));

    fraRasterDisplay = AddControl<QGroupBox>(this, QStringLiteral("fraRasterDisplay"), 120, 120, 6855, 1935,
                                             QStringLiteral("Raster Display"));
    // Positions are relative to the group box, as it is the parent. The rows follow 240 twips
    // apart, from 360 down to 1560.
    AddLabel(fraRasterDisplay, "lblDriverNamePrompt", QStringLiteral("Driver Name:"), 240, 360, 1125, 255);
    lblDriverName =
        AddLabel(fraRasterDisplay, "lblDriverName", QStringLiteral("lblDriverName"), 1440, 360, 5175, 255);
    AddLabel(fraRasterDisplay, "lblFileNamePrompt", QStringLiteral("File Name:"), 240, 600, 1095, 255);
    lblFileName =
        AddLabel(fraRasterDisplay, "lblFileName", QStringLiteral("lblDriverFile"), 1440, 600, 5175, 255);
    AddLabel(fraRasterDisplay, "lblResolutionPrompt", QStringLiteral("Resolution:"), 240, 840, 1095, 255);
    lblResolution =
        AddLabel(fraRasterDisplay, "lblResolution", QStringLiteral("lblResolution"), 1440, 840, 5175, 255);
    AddLabel(fraRasterDisplay, "lblColorsPrompt", QStringLiteral("Colors:"), 240, 1080, 1095, 255);
    lblColors = AddLabel(fraRasterDisplay, "lblColors", QStringLiteral("lblColors"), 1440, 1080, 5175, 255);
    AddLabel(fraRasterDisplay, "lblHorizontalDPIPrompt", QStringLiteral("Horizontal DPI:"), 240, 1320, 1095,
             255);
    lblHorizontalDPI = AddLabel(fraRasterDisplay, "lblHorizontalDPI", QStringLiteral("lblHorizontalDPI"),
                                1440, 1320, 5175, 255);
    AddLabel(fraRasterDisplay, "lblVerticalDPIPrompt", QStringLiteral("Vertical DPI:"), 240, 1560, 1095, 255);
    lblVerticalDPI =
        AddLabel(fraRasterDisplay, "lblVerticalDPI", QStringLiteral("lblVerticalDPI"), 1440, 1560, 5175, 255);

    // The prompts were measured for a narrower face; the values start far
    // enough to the right for them to grow.
    for (QLabel *prompt : fraRasterDisplay->findChildren<QLabel *>()) {
        // No pointers to the prompts are kept, so they are found by the end of their names; a new
        // prompt needs the same ending to be grown.
        if (prompt->objectName().endsWith(QLatin1String("Prompt")))
            GrowToText(prompt);
    }

    fraCapabilities = AddControl<QGroupBox>(this, QStringLiteral("fraCapabilities"), 120, 2280, 6855, 1815,
                                            QStringLiteral("Capabilities"));
    fraCapabilitiesReadOnly =
        AddControl<QFrame>(fraCapabilities, QStringLiteral("fraCapabilitiesReadOnly"), 240, 240, 6375, 1335);
    fraCapabilitiesReadOnly->setFrameShape(QFrame::NoFrame);
    for (const CapabilityBox &box : CapabilityBoxes()) {
        // The table's name becomes the object name, by which Form_Load finds the box again.
        auto *check = AddControl<QCheckBox>(fraCapabilitiesReadOnly, QString::fromLatin1(box.name), box.left,
                                            box.top, box.width, box.height, QString::fromLatin1(box.caption));
        GrowToCaption(check);
    }
    // The boxes show the display's state; the user cannot change it. They
    // keep their normal look, the frame only holds input away.
    fraCapabilitiesReadOnly->setEnabled(false);
    KeepEnabledLook(fraCapabilitiesReadOnly);

    cmdModify = AddControl<QPushButton>(this, QStringLiteral("cmdModify"), 4200, 4200, 1335, 375,
                                        QStringLiteral("&Modify..."));
    // The right edge, 5640 + 1335 = 6975 twips, lines up with that of the group boxes, 120 + 6855.
    cmdClose = AddControl<QPushButton>(this, QStringLiteral("cmdClose"), 5640, 4200, 1335, 375,
                                       QStringLiteral("&Close"));
    // Enter presses Close unless another button has the focus; Esc rejects.
    // The dialog opens with the focus there, so Enter never starts anything.
    cmdClose->setDefault(true);
    cmdClose->setFocus();
    connect(cmdModify, &QPushButton::clicked, this, &frmPropertiesDisplay::cmdModify_Click);
    // Closing by the button gives the same result as Esc, since the dialog has nothing to accept.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last, because it uses the labels and looks up the check boxes created above.
    Form_Load();
}

void frmPropertiesDisplay::Form_Load()
{
    Guard("PROPDSPL", "Form_Load", [this] {
        lblDriverName->setText(ReadDisplayDriverName());
        lblFileName->setText(ReadDisplayDriverFile());

        const DisplayCaps size = GetDisplayCaps(this);
        lblResolution->setText(ResolutionText(size.horzRes, size.vertRes));
        // A count of 0 leaves the field empty; 16777216 reads "16,777,216" in a locale that groups
        // with commas.
        lblColors->setText(FormatGroupedNumber(DisplayColorCount()));
        const DisplayCaps dpi = GetDisplayCaps(this);
        // Here too a value of 0 shows as empty text, not as "0".
        lblHorizontalDPI->setText(FormatPlainNumber(dpi.logPixelsX));
        lblVerticalDPI->setText(FormatPlainNumber(dpi.logPixelsY));

        const qint32 rasterCaps = GetDisplayCaps(this).rasterCaps;
        for (const CapabilityBox &box : CapabilityBoxes()) {
            // Boxes are ticked but never cleared, which relies on their starting out unticked. A
            // capability set of 5, for instance, ticks the boxes for bits 1 and 4 and leaves the
            // one for bit 2. The lookup result is used directly, so the names must be those the
            // constructor assigned.
            if (rasterCaps & box.bit)
                fraCapabilitiesReadOnly->findChild<QCheckBox *>(QString::fromLatin1(box.name))
                    ->setChecked(true);
        }
    });
}

double frmPropertiesDisplay::DisplayColorCount() const
{
    const DisplayCaps caps = GetDisplayCaps(this);
    // The qualified name is needed: a plain DisplayColorCount would find this member, which takes
    // no arguments, and not compile. The result is a double, which has room for counts beyond
    // qint32 such as 4294967296.
    return tintora::DisplayColorCount(caps.bitsPixel, caps.planes);
}

void frmPropertiesDisplay::cmdModify_Click()
{
    // Nothing here reads the display again afterwards, so the dialog goes on showing the values
    // from when it was opened.
    Guard("PROPDSPL", "cmdModify_Click", [] { StartDisplaySettingsPanel(); });
}

} // namespace tintora
