/*
 * Paints two lines of sample text, one normal and one large, in a given text and background colour
 * inside a sunken border. setColors stores the pair and requests a repaint. sizeHint and
 * paintEvent use the same fonts, padding and gap, so a change to the layout must be made in both.
 */
#include "inspector/ContrastSample.h"

#include "widgets/AccessibleText.h"

#include "widgets/PictureBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace tintora
{

namespace
{

constexpr int kPadding = 6;
constexpr int kLineGap = 2;

} // namespace

ContrastSample::ContrastSample(QWidget *parent) : QWidget(parent)
{
    // A function-local static, so the role is registered once, with the first widget created.
    static const bool role = (SetAccessibleRole("tintora::ContrastSample", QAccessible::Graphic), true);
    Q_UNUSED(role);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString ContrastSample::NormalSampleText()
{
    return QStringLiteral("Normal text: the quick brown fox jumps");
}

QString ContrastSample::LargeSampleText()
{
    return QStringLiteral("Large text (18 pt)");
}

QFont ContrastSample::normalFont() const
{
    QFont f = font();
    f.setPointSizeF(10);
    f.setBold(false);
    return f;
}

QFont ContrastSample::largeFont() const
{
    QFont f = font();
    // LargeSampleText names this size, so the two must change together.
    f.setPointSizeF(18);
    f.setBold(false);
    return f;
}

void ContrastSample::setColors(const QColor &text, const QColor &background)
{
    if (text == text_ && background == background_)
        return;
    text_ = text;
    background_ = background;
    update();
}

QSize ContrastSample::sizeHint() const
{
    const QFontMetrics normal(normalFont()), large(largeFont());
    const int width =
        qMax(normal.horizontalAdvance(NormalSampleText()), large.horizontalAdvance(LargeSampleText()));
    const int border = 2 * kSunkenBorderPixels;
    return QSize(width + 2 * kPadding + border,
                 normal.height() + large.height() + kLineGap + 2 * kPadding + border);
}

void ContrastSample::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The size hint depends on the widget's font family, so layouts must ask for it again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

void ContrastSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int b = kSunkenBorderPixels;
    const QRect area = rect().adjusted(b, b, -b, -b);
    painter.fillRect(area, background_);
    painter.setPen(text_);
    const QRect inner = area.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFontMetrics normal(normalFont());
    painter.setFont(normalFont());
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, NormalSampleText());
    painter.setFont(largeFont());
    // The second line starts below the height of the first plus the gap, as sizeHint reckons it.
    painter.drawText(inner.adjusted(0, normal.height() + kLineGap, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, LargeSampleText());
    DrawSunkenBorder(painter, rect());
}

} // namespace tintora
