/*
 * Finds and changes entries in a profile text, working on positions and copying bytes out only for
 * results. ScanSection() goes through the text and notes either the key's "=" or the place where a
 * new entry belongs. StoreValue() turns that into an edit, and ValueAfter() turns the "=" into the
 * value a reader sees. No state is kept between calls.
 */
#include "settings/ProfileLines.h"

namespace tintora::profile
{

QByteArray TrimmedBytes(const QByteArray &bytes)
{
    const Span s = Trimmed(bytes, {0, bytes.size()});
    return bytes.mid(s.begin, s.size());
}

// Names that differ only in case come out as equal bytes, so the result can serve as a hash key.
QByteArray Folded(const char *bytes, qsizetype size)
{
    QByteArray folded(bytes, size);
    for (char &c : folded)
        c = char(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

Span SectionName(const QByteArray &text, Span trimmed)
{
    // Steps over the "[", which trimmed must begin with. Both "[ a ] b" and an unclosed "[a" give
    // "a".
    Span name{trimmed.begin + 1, trimmed.end};
    const char *begin = text.constData() + name.begin;
    if (const void *close = std::memchr(begin, ']', size_t(name.size())))
        name.end = name.begin + (static_cast<const char *>(close) - begin);
    return Trimmed(text, name);
}

QByteArray ValueAfter(const QByteArray &text, qsizetype eq, qsizetype contentEnd)
{
    Span value = Trimmed(text, {eq + 1, contentEnd});
    // Two bytes at least, so that a lone quote is not taken for both ends of a pair. Trimming came
    // first, so blanks inside the quotes survive.
    if (value.size() >= 2) {
        const char first = text[value.begin];
        if ((first == '"' || first == '\'') && text[value.end - 1] == first)
            value = {value.begin + 1, value.end - 1};
    }
    // The platform's reads stop at a NUL byte.
    const char *begin = text.constData() + value.begin;
    if (const void *nul = std::memchr(begin, '\0', size_t(value.size())))
        value.end = value.begin + (static_cast<const char *>(nul) - begin);
    return text.mid(value.begin, value.size());
}

QByteArray LineEnd(const QByteArray &text)
{
    const Line first = LineAt(text, 0);
    if (!first.terminated())
        return QByteArrayLiteral("\n");
    return text.mid(first.content.end, first.next - first.content.end);
}

SectionScan ScanSection(const QByteArray &text, const QByteArray &section, const QByteArray &key)
{
    SectionScan scan;
    bool inside = false;
    for (qsizetype pos = FirstLineStart(text); pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const Span trimmed = Trimmed(text, line.content);
        const LineKind kind = KindOf(text, trimmed);
        if (kind == LineKind::Section) {
            // The next header ends the search, even one that repeats the name, so only the first
            // section counts.
            if (inside)
                break;
            if (SameName(text, SectionName(text, trimmed), section)) {
                inside = true;
                scan.found = true;
                scan.insertAt = line.next;
                scan.insertAfterOpen = !line.terminated();
            }
            continue;
        }
        if (!inside || kind != LineKind::Entry)
            continue;
        // Moves past entry lines, with or without "=", but not past blanks or comments: a new key
        // goes right after the last entry, before an empty line that separates the next section.
        scan.insertAt = line.next;
        scan.insertAfterOpen = !line.terminated();
        const qsizetype eq = EqualsSign(text, line.content);
        if (eq >= 0 && SameName(text, Trimmed(text, {trimmed.begin, eq}), key)) {
            scan.keyEquals = eq;
            scan.keyContent = line.content;
            break;
        }
    }
    return scan;
}

QByteArray StoreValue(const QByteArray &text, const QByteArray &sectionName, const QByteArray &keyName,
                      const QByteArray &value, const QByteArray &eol)
{
    const SectionScan scan = ScanSection(text, sectionName, keyName);
    QByteArray out = text;

    // Blanks after the "=" and the line end are kept: storing 20 over "x = 1" gives "x = 20".
    if (scan.keyEquals >= 0) {
        qsizetype from = scan.keyEquals + 1;
        while (from < scan.keyContent.end && (text[from] == ' ' || text[from] == '\t'))
            ++from;
        return out.replace(from, scan.keyContent.end - from, value);
    }

    QByteArray entry = keyName + '=' + value + eol;
    if (scan.found) {
        // The line before has no line end, so without this y=2 added after a final x=1 would
        // become part of the value of x.
        if (scan.insertAfterOpen)
            entry.prepend(eol);
        return out.insert(scan.insertAt, entry);
    }

    if (!out.isEmpty() && !IsLineEnd(out.back()))
        out += eol;
    out += '[' + sectionName + ']' + eol + entry;
    return out;
}

} // namespace tintora::profile
