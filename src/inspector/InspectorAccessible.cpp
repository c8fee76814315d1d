// What assistive technology is told of the inspector: each finding named by
// its caption with what it shows now ("AA normal text (4.5:1): fail"), each
// swatch by its caption and colour, the sample by the pair it shows.
#include "inspector/ContrastSample.h"
#include "inspector/frmInspector.h"

#include "widgets/AccessibleText.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace tintora
{

namespace
{

QString HexName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

} // namespace

void frmInspector::DescribeControls()
{
    const auto caption = [this](const QString &name) { return findChild<QLabel *>(name); };
    NameAfterCaption(lblRatio, caption(QStringLiteral("lblRatioCaption")), lblRatio->text());
    // The verdict's word without its mark, which a screen reader would spell.
    for (std::size_t i = 0; i < lblResult.size(); ++i)
        NameAfterCaption(lblResult[i], caption(QStringLiteral("lblLevel%1").arg(i + 1)),
                         lblResult[i]->text().section(u' ', -1));
    NameAfterCaption(lblApca, caption(QStringLiteral("lblApcaCaption")), lblApca->text());

    const QLabel *textCaption = caption(QStringLiteral("lblTextCaption"));
    NameAfterCaption(lblTextColor, textCaption, lblTextColor->text());
    NameAfterCaption(picText, textCaption, HexName(picText->backColor()));
    const QLabel *backgroundCaption = caption(QStringLiteral("lblBackgroundCaption"));
    NameAfterCaption(txtBackground, backgroundCaption, QString());
    NameAfterCaption(picBackground, backgroundCaption, HexName(picBackground->backColor()));
    NameAfterCaption(lblFix, lblFixCaption, lblFix->text());
    NameAfterCaption(picFix, lblFixCaption, HexName(picFix->backColor()));
    for (std::size_t i = 0; i < lblSet.size(); ++i) {
        const QLabel *title = caption(QStringLiteral("lblSetTitle%1").arg(i + 1));
        NameAfterCaption(lblSet[i], title, lblSet[i]->text());
        NameAfterCaption(picSet[i], title, HexName(picSet[i]->backColor()));
    }

    SetAccessibleName(picSample, QStringLiteral("Sample"));
    SetAccessibleDescription(picSample, QStringLiteral("Normal and large text in %1 on %2")
                                            .arg(lblTextColor->text(), HexName(picBackground->backColor())));
    SetAccessibleName(scrContents, QStringLiteral("Findings"));
}

} // namespace tintora
