#pragma once

#include "color/HexNotation.h"

#include <QString>
#include <optional>

namespace tintora
{

struct HexPairs {
    int red;
    int green;
    int blue;
};

// What Enter in the hex entry box reads from its text: a leading "#", "&H"
// or "0x" (any case) is ignored, the text is cut to six characters and
// zero-filled in front, then split into pairs in the notation's order. The
// six characters are returned in `six`, as they stay in the box. No value
// when anything but hex digits remains.
std::optional<HexPairs> ParseHexEntry(const QString &text, HexNotation notation, QString *six = nullptr);

// Whether the prefix in front of the text (after blanks) reads its digits in
// the notation's order: none always does; "#" and "0x" say RRGGBB, as "HTML"
// and "None" read; "&H" says BBGGRR, as "Visual Basic" reads. Text behind a
// prefix of the other order is a colour literal of that kind, not the box's
// own writing.
bool HexEntryPrefixFits(const QString &text, HexNotation notation);

// Whether the text (after blanks) is CSS's short hex, #rgb or #rgba: '#' is
// never typed into the box, so such a text was pasted, and means what CSS
// says (#abc is #AABBCC) in every notation. Digits alone stay the box's own.
bool IsCssShortHex(const QString &text);

} // namespace tintora
