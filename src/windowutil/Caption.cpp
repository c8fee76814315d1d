#include "windowutil/Caption.h"

#include <QLabel>
#include <QVariant>

namespace tintora
{

QString CaptionDisplayText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" shows "&"; "&x" shows "x"
        out += caption[i];
    }
    return out;
}

void SetCaption(QLabel *label, const QString &caption)
{
    if (label->property("caption").toString() == caption && !label->text().isNull())
        return;
    label->setProperty("caption", caption);
    label->setText(CaptionDisplayText(caption));
}

QString Caption(const QLabel *label)
{
    return label->property("caption").toString();
}

} // namespace tintora
