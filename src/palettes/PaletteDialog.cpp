#include "palettes/PaletteDialog.h"

#include "palettes/PalettePicture.h"
#include "widgets/AddControl.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace tintora
{

namespace
{

// A classic fixed tool window: a 3-pixel frame on every side and a 16-pixel
// small caption bar.
constexpr int kFramePixels = 3;
constexpr int kCaptionPixels = 16;

QRect PixelBox(const TwipsBox &box)
{
    return TwipsRect(box.left, box.top, box.width, box.height);
}

QPushButton *MakeButton(const QString &caption, const char *name, const TwipsBox &box, QWidget *parent)
{
    auto *button = AddControl<QPushButton>(parent, QLatin1String(name), box.left, box.top, box.width,
                                           box.height, caption);
    button->setFont(ClassicFont(8.25, false));
    button->setAutoDefault(false);
    return button;
}

} // namespace

QSize PaletteDialog::ClientSize(const PaletteDescription &description)
{
    int width = TwipsToPixelsX(description.windowTwips.width()) - 2 * kFramePixels;
    int height = TwipsToPixelsY(description.windowTwips.height()) - 2 * kFramePixels - kCaptionPixels;

    // The designed outer heights leave the buttons partly below the frame.
    // Where a control would be cut, the window grows to hold it with the
    // layout's own left or top margin beyond it.
    const QRect extent =
        PixelBox(description.picture) | PixelBox(description.ok) | PixelBox(description.cancel);
    if (extent.x() + extent.width() > width)
        width = extent.x() + extent.width() + extent.x();
    if (extent.y() + extent.height() > height)
        height = extent.y() + extent.height() + extent.y();
    return {width, height};
}

PaletteDialog::PaletteDialog(const PaletteDescription &description, QWidget *owner)
    : FixedToolDialog(owner), description_(description)
{
    setWindowTitle(description.caption);
    setModal(true);

    const TwipsBox &pic = description.picture;
    picPalette = AddControl<PalettePicture>(this, QStringLiteral("picPalette"), pic.left, pic.top, pic.width,
                                            pic.height, description);

    cmdOK = MakeButton(QStringLiteral("OK"), "cmdOK", description.ok, this);
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdCancel = MakeButton(QStringLiteral("Cancel"), "cmdCancel", description.cancel, this);
    // Enter presses the button with the focus: Cancel while it has it (it is
    // the default then), else OK, and that only while it is enabled.
    cmdCancel->setAutoDefault(true);

    setFixedSize(ClientSize(description));
    // The picture first: the keyboard reaches the cells before the buttons.
    setTabOrder(picPalette, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(picPalette, &PalettePicture::MouseDown, this, &PaletteDialog::picPalette_MouseDown);
    connect(picPalette, &PalettePicture::MouseUp, this, &PaletteDialog::picPalette_MouseUp);
    connect(picPalette, &PalettePicture::DblClick, this, &PaletteDialog::picPalette_DblClick);
    connect(picPalette, &PalettePicture::KeyMark, this, &PaletteDialog::picPalette_KeyMark);
    connect(picPalette, &PalettePicture::KeyChoose, this, &PaletteDialog::cmdOK_Click);
    connect(cmdOK, &QPushButton::clicked, this, &PaletteDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PaletteDialog::cmdCancel_Click);
}

void PaletteDialog::setHandBackBoxes(QLineEdit *red, QLineEdit *green, QLineEdit *blue)
{
    handBack_ = {red, green, blue};
}

std::optional<PaletteCell> PaletteDialog::markedCell() const
{
    return picPalette->mark();
}

void PaletteDialog::picPalette_MouseDown(Qt::MouseButton button, float, float)
{
    if (button != Qt::RightButton)
        return;
    picPalette->clearMark();
    cmdOK->setEnabled(false);
}

void PaletteDialog::picPalette_MouseUp(Qt::MouseButton button, float x, float y)
{
    if (button != Qt::LeftButton)
        return;
    if (const std::optional<PaletteCell> cell = description_.grid->hitTest(x, y))
        Mark(*cell);
}

void PaletteDialog::picPalette_KeyMark(PaletteCell cell)
{
    Mark(cell);
}

void PaletteDialog::Mark(PaletteCell cell)
{
    pending_ = description_.table->at(cell.column, cell.row);
    picPalette->setMark(cell, MarkColor(pending_));
    cmdOK->setEnabled(true);
}

void PaletteDialog::picPalette_DblClick()
{
    cmdOK_Click();
}

void PaletteDialog::cmdOK_Click()
{
    if (!cmdOK->isEnabled())
        return;
    const std::array<qint16, 3> values{pending_.red, pending_.green, pending_.blue};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (handBack_[i])
            handBack_[i]->setText(QString::number(values[i]));
    }
    accept();
}

void PaletteDialog::cmdCancel_Click()
{
    reject();
}

} // namespace tintora
