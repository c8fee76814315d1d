/*
 * Interprets hex colour text from the entry box. ParseHexEntry drops a prefix without weighing it
 * against the notation, so HexEntryPrefixFits and IsCssShortHex exist as separate tests for text
 * that calls for another reading. All three trim the text themselves and keep no state.
 */
#include "color/HexEntry.h"

namespace tintora
{

std::optional<HexPairs> ParseHexEntry(const QString &text, HexNotation notation, QString *six)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
             t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t.remove(0, 2);
    // Characters past the sixth are dropped before the digit check, so they can never make the
    // entry fail.
    if (t.size() > 6)
        t.truncate(6);
    // Short text is filled from the left: "F00" becomes 000F00, and empty text becomes 000000,
    // which is black.
    while (t.size() != 6)
        t.prepend(QLatin1Char('0'));
    for (QChar c : t) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!hex)
            return std::nullopt;
    }
    t = t.toUpper();
    // Written only on success; after a failure the caller's string is unchanged.
    if (six)
        *six = t;
    const int p1 = t.mid(0, 2).toInt(nullptr, 16);
    const int p2 = t.mid(2, 2).toInt(nullptr, 16);
    const int p3 = t.mid(4, 2).toInt(nullptr, 16);
    // Visual Basic puts blue first: 0080FF gives p1 = 0, p2 = 128, p3 = 255, hence red 255, green
    // 128, blue 0.
    if (notation == HexNotation::VisualBasic)
        return HexPairs{p3, p2, p1};
    return HexPairs{p1, p2, p3};
}

bool HexEntryPrefixFits(const QString &text, HexNotation notation)
{
    const QString t = text.trimmed();
    const bool bgr = t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive);
    const bool rgb = t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    if (notation == HexNotation::VisualBasic)
        return !rgb;
    return !bgr;
}

bool IsCssShortHex(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('#')) || (t.size() != 4 && t.size() != 5))
        return false;
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar c = t[i];
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

} // namespace tintora
