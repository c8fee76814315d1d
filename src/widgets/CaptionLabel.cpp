/*
 * Turns captions with "&" markers into display text and keeps the raw caption beside it.
 */
#include "widgets/CaptionLabel.h"

namespace tintora
{

QString CaptionDisplayText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A final "&" has no partner and stays: "A&&B&" shows as "A&B&".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" shows "&"; "&x" shows "x"
        out += caption[i];
    }
    return out;
}

CaptionLabel::CaptionLabel(QWidget *parent) : QLabel(parent) {}

void CaptionLabel::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(CaptionDisplayText(caption));
}

} // namespace tintora
