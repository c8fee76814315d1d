/*
 * Turns typed component text into numbers and into text for saving. BoxNumber keeps its result
 * within 0..256, so "300" gives 256 and "-5" gives 0, while BoxDecimalText applies no range and
 * writes "0300" back as "300".
 */
#include "color/ComponentText.h"

namespace tintora
{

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
