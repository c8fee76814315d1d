#include "mainwindow/BoxText.h"

#include <QLineEdit>

namespace tintora
{

void SetBoxText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

QColor ToQColor(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 FromQColor(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

namespace
{

bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

int BoxNumber(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok)
        return AllDigits(text) ? 256 : 0; // digits too many for 64 bits are still above 255
    return v < 0 ? 0 : (v > 255 ? 256 : int(v));
}

QString BoxDecimalText(const QString &text)
{
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(v) : QStringLiteral("0");
}

} // namespace tintora
