#include "windowutil/Caption.h"

#include <QHash>
#include <QLabel>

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

namespace
{

// The captions beside their labels: a dynamic property would be looked up by
// name on every refresh.
QHash<const QLabel *, QString> &Captions()
{
    static QHash<const QLabel *, QString> captions;
    return captions;
}

} // namespace

void SetCaption(QLabel *label, const QString &caption)
{
    auto &captions = Captions();
    const auto it = captions.find(label);
    if (it != captions.end()) {
        if (*it == caption)
            return;
        *it = caption;
    } else {
        captions.insert(label, caption);
        QObject::connect(label, &QObject::destroyed, [label] { Captions().remove(label); });
    }
    label->setText(CaptionDisplayText(caption));
}

QString Caption(const QLabel *label)
{
    return Captions().value(label);
}

} // namespace tintora
