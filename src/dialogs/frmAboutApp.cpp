/*
 * Builds the About box in two stages. The constructor places the controls, given in twips, with
 * placeholder or empty texts, and then calls Form_Load, which fills in the title, icon, version
 * lines and warning from the program's version data. The separator above the warning is no widget:
 * paintEvent draws it afresh on each repaint.
 */
#include "dialogs/frmAboutApp.h"

#include "dialogs/DialogParts.h"
#include "errors/Guard.h"
#include "version/VersionInfo.h"
#include "widgets/AddControl.h"
#include "widgets/AppIcon.h"
#include "widgets/Fonts.h"
#include "widgets/GrowToText.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tintora
{

namespace
{

// The 18 leading blanks keep the first line's start free for the bold
// "Warning:" that lies over it.
const QString kWarning = QStringLiteral("                  This program is free software. It is provided "
                                        "as is, without warranty of any kind, express or implied; in no "
                                        "event shall its authors be liable for any damage arising from "
                                        "its use.");

QLabel *AddRegularLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                        int height)
{
    QLabel *label = AddLabel(parent, name, text, left, top, width, height);
    // The dialog's font is bold and child widgets inherit it, so a regular label needs a font of
    // its own.
    label->setFont(ClassicFont(8.25, false));
    return label;
}

} // namespace

frmAboutApp::frmAboutApp(QWidget *owner) : FixedToolDialog(owner)
{
    setObjectName(QStringLiteral("frmAboutApp"));
    setFixedSize(TwipsSize(6135, 3060));
    setWindowTitle(QStringLiteral("About"));
    setFont(ClassicFont(8.25, true));

    imgAppIcon = AddControl<QLabel>(this, QStringLiteral("imgAppIcon"), 240, 240, 1095, 1095);
    // Fits the pixmap to the label's box even when the icon has no image of exactly that size.
    imgAppIcon->setScaledContents(true);
    imgAppIcon->setAccessibleName(QStringLiteral("Tintora icon"));

    lblTitle = AddLabel(this, "lblTitle", QStringLiteral("title"), 1560, 240, 4335, 495);
    lblTitle->setFont(ClassicFont(18, true));
    lblVersion = AddLabel(this, "lblVersion", QStringLiteral("version"), 1560, 720, 4335, 255);
    // The word size of this very build, at the right end of the version line;
    // the box was drawn for a narrower face, so it grows to the left.
    lblAPI = AddRegularLabel(this, "lblAPI", WordSizeText(BuildWordSize()), 5400, 720, 495, 255);
    // The word size shares its line with lblVersion and ends at the same right edge: 5400 + 495
    // and 1560 + 4335 both give 5895 twips.
    lblAPI->setAlignment(Qt::AlignRight | Qt::AlignTop);
    GrowToText(lblAPI);
    lblCopyright = AddRegularLabel(this, "lblCopyright", QStringLiteral("copyright"), 1560, 960, 4335, 255);
    lblTrademark = AddRegularLabel(this, "lblTrademark", QStringLiteral("trademark"), 1560, 1200, 4335, 255);

    lblWarning = AddRegularLabel(this, "lblWarning", QString(), 120, 1920, 4335, 975);
    lblWarning->setWordWrap(true);
    lblWarningPrompt = AddLabel(this, "lblWarningPrompt", QStringLiteral("Warning:"), 120, 1920, 735, 210);
    GrowToText(lblWarningPrompt);
    // Both labels start at 120, 1920. Raising the prompt keeps it on top whatever order the two
    // are created in.
    lblWarningPrompt->raise();

    cmdOK =
        AddControl<QPushButton>(this, QStringLiteral("cmdOK"), 4560, 2160, 1335, 375, QStringLiteral("OK"));
    cmdOK->setFont(ClassicFont(8.25, false));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Has to come last, since it writes through the label pointers set above.
    Form_Load();
}

void frmAboutApp::Form_Load()
{
    Guard("ABOUT5NR", "Form_Load", [this] {
        const VersionInfo info = AppVersionInfo();
        setWindowTitle(QStringLiteral("About ") + info.title);
        lblTitle->setText(info.title);

        // The owner's icon is preferred, so the box matches the window it was opened from; without
        // an owner the application's icon is used, and AppIcon steps in when the result is null.
        QIcon icon = parentWidget() ? parentWidget()->windowIcon() : QApplication::windowIcon();
        if (icon.isNull())
            icon = AppIcon();
        const QSize size = imgAppIcon->size();
        // The size is in logical pixels. With a ratio of 2 the icon is asked for twice as many
        // pixels each way, which keeps it sharp on a dense screen.
        imgAppIcon->setPixmap(icon.pixmap(size, devicePixelRatioF()));

        lblVersion->setText(VersionText(info.major, info.minor, info.revision));
        lblCopyright->setText(info.copyright);
        lblTrademark->setText(info.trademark);
        lblWarning->setText(kWarning);
    });
}

void frmAboutApp::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // An etched line between the trademark and the warning: grey over white,
    // with the white showing at its right end and below it.
    QPainter painter(this);
    const auto line = [&](int x1, int y1, int x2, int y2, const QColor &color) {
        painter.setPen(QPen(color, 1));
        painter.drawLine(TwipsToPixelsX(x1), TwipsToPixelsY(y1), TwipsToPixelsX(x2), TwipsToPixelsY(y2));
    };
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    // Drawn before the grey line, which covers it from 150 to 5920; in the opposite order the
    // white would hide the grey completely.
    line(150, 1650, 5930, 1650, white);
    line(150, 1650, 5920, 1650, grey);
    // At 15 twips to the pixel, 1650 is pixel 110 and 1670 lies just past 111, so this line falls
    // on the row below.
    line(150, 1670, 5930, 1670, white);
}

} // namespace tintora
