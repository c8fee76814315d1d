/*
 * Converts file names between raw bytes and QString without losing bytes that are not UTF-8.
 * PathFromNative keeps Qt's own decoding when it converts back exactly, and otherwise walks the
 * bytes, turning each one outside a valid sequence into a lone low surrogate. NativePath reverses
 * this by encoding the text between such surrogates in runs.
 */
#include "os/NativePath.h"

#include <QFile>

namespace tintora
{

namespace
{

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(QChar c)
{
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

// The length of the well-formed UTF-8 sequence at `at` and its code point,
// or 0 when the bytes there are not one.
int Utf8Sequence(const QByteArray &bytes, qsizetype at, char32_t &code)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past Unicode's end: E0 80 80 decodes to 0,
    // below the 0x800 a three-byte form must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString PathFromNative(const QByteArray &native)
{
    QString path = QFile::decodeName(native);
    if (QFile::encodeName(path) == native)
        return path;
    path.clear();
    for (qsizetype at = 0; at < native.size();) {
        char32_t code = 0;
        const int length = Utf8Sequence(native, at, code);
        if (length == 0) {
            // Byte 0xE9 becomes U+DCE9. Only one byte is skipped, so a valid sequence starting
            // right after a broken one is still found.
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(native[at])));
            ++at;
            continue;
        }
        path += QString::fromUcs4(&code, 1);
        at += length;
    }
    return path;
}

QByteArray NativePath(const QString &path)
{
    QByteArray native;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate after a high one is half of a pair, not an escape.
        if (!IsEscape(path[i]) || (i > 0 && path[i - 1].isHighSurrogate()))
            continue;
        native += QFile::encodeName(path.mid(runStart, i - runStart));
        // Subtracting the base restores the byte, U+DCE9 giving 0xE9 again.
        native += char(path[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    // An escape leaves runStart at 1 or more, so zero means there was none.
    if (runStart == 0)
        return QFile::encodeName(path);
    return native + QFile::encodeName(path.mid(runStart));
}

QByteArray FolderOfPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

} // namespace tintora
