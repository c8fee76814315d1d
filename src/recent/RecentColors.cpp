/*
 * Keeps a newest-first colour list without repeats and converts its entries to and from stored
 * text. The text puts red first while memory holds red in the lowest byte, so both conversions
 * reverse the byte order.
 */
#include "recent/RecentColors.h"

#include "color/ColorValue.h"

namespace tintora
{

bool RecentColorList::Add(qint32 color)
{
    if (color < 0 || color > kMaxColor)
        return false;
    if (!colors_.isEmpty() && colors_.first() == color)
        return false;
    // One removal is enough, because no colour gets in except through here and so none is listed
    // twice.
    colors_.removeOne(color);
    colors_.prepend(color);
    if (colors_.size() > kRecentColorsMax)
        colors_.resize(kRecentColorsMax);
    return true;
}

bool RecentColorList::Clear()
{
    if (colors_.isEmpty())
        return false;
    colors_.clear();
    return true;
}

QString RecentColorStoredText(qint32 color)
{
    return QLatin1Char('#') + PairSwap(SixDigitHex(color));
}

std::optional<qint32> RecentColorFromStored(const QString &text)
{
    if (text.size() != 7 || text.at(0) != QLatin1Char('#'))
        return std::nullopt;
    qint32 rgb = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const char16_t c = text.at(i).unicode();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        // "#FF8000" builds 0xFF8000 here, which is returned as 0x0080FF.
        rgb = rgb * 16 + digit;
    }
    // Stored as RRGGBB, held as 0x00BBGGRR.
    return ComposeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace tintora
