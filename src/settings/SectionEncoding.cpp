/*
 * Chooses the encoding of a settings section's values and turns raw bytes into text.
 * SectionValueEncoding picks Latin-1 for a fixed list of sections and UTF-8 for the others.
 * Utf8OrLatin1ToString walks the bytes with SequenceAt, which tells at each position whether a
 * whole UTF-8 sequence starts there.
 */
#include "settings/SectionEncoding.h"

#include <array>

namespace tintora
{

namespace
{

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at pos and its code point, or
// 0: no overlong forms, no surrogates, nothing past U+10FFFF.
int SequenceAt(QByteArrayView bytes, qsizetype pos, char32_t &codePoint)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > bytes.size())
        return 0;
    // The length was checked against the end first because byte() tests no range. C3 A9 starts as
    // 0x03 and becomes 0x03 << 6 | 0x29 = 0xE9.
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(byte(pos + i)))
            return 0;
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // The smallest code point that needs this length is in least, so C0 80, whose value 0 is under
    // 0x80, is refused.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

} // namespace

ValueEncoding SectionValueEncoding(const QString &section)
{
    static const std::array<QString, 4> kLatin1Sections = {QStringLiteral("Options"),
                                                           QStringLiteral("Settings"), QStringLiteral("boot"),
                                                           QStringLiteral("boot.description")};
    const QString name = section.trimmed();
    for (const QString &latin1 : kLatin1Sections) {
        if (name.compare(latin1, Qt::CaseInsensitive) == 0)
            return ValueEncoding::Latin1;
    }
    return ValueEncoding::Utf8;
}

QString Utf8OrLatin1ToString(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype pos = 0; pos < bytes.size();) {
        char32_t codePoint = 0;
        const int length = SequenceAt(bytes, pos, codePoint);
        // Moves on by a single byte, so that a good sequence right behind a stray byte is still
        // found: E9 C3 A9 gives "é" twice.
        if (length == 0) {
            text += QChar(static_cast<unsigned char>(bytes[pos]));
            ++pos;
            continue;
        }
        text += QString::fromUcs4(&codePoint, 1);
        pos += length;
    }
    return text;
}

} // namespace tintora
