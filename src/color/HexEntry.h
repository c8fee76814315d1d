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

} // namespace tintora
