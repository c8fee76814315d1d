/*
 * Helpers that adjust single widgets for the dialogs: making a label, enlarging a check box and
 * keeping a disabled widget's normal colours. They keep no state of their own.
 */
#include "dialogs/DialogParts.h"

#include "widgets/AddControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <algorithm>

namespace tintora
{

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                 int height)
{
    auto *label = AddControl<QLabel>(parent, QString::fromLatin1(name), left, top, width, height);
    // Values come from files and the X server: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

void GrowToCaption(QCheckBox *box)
{
    const QStyle *style = box->style();
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                      box->fontMetrics().horizontalAdvance(box->text());
    // Indicator and caption stand side by side, so widths add up while the taller one sets the
    // height.
    const int height =
        std::max(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box), box->fontMetrics().height());
    QRect place = box->geometry();
    if (place.width() < width)
        place.setWidth(width);
    if (place.height() < height) {
        const int more = height - place.height();
        // Halving rounds down and the bottom takes the remainder: 5 missing pixels move the top up
        // by 2 and the bottom down by 3.
        place.adjust(0, -(more / 2), 0, more - more / 2);
    }
    box->setGeometry(place);
}

void KeepEnabledLook(QWidget *widget)
{
    QPalette palette = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        if (r == QPalette::NoRole)
            continue;
        // Only the Disabled group is overwritten, so the widget still looks right once it is
        // enabled again.
        palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Active, r));
    }
    widget->setPalette(palette);
}

} // namespace tintora
