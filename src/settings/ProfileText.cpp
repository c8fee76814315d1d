#include "settings/ProfileText.h"

#include <cstring>

namespace tintora
{

namespace
{

struct Span {
    qsizetype begin = 0;
    qsizetype end = 0; // one past the last byte
    qsizetype size() const { return end - begin; }
};

// A line: its content, and where the next one starts (past LF, CR LF or a
// lone CR).
struct Line {
    Span content;
    qsizetype next = 0;
    bool terminated() const { return next > content.end; }
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

Span Trimmed(const QByteArray &text, Span s)
{
    while (s.begin < s.end && IsBlank(text[s.begin]))
        ++s.begin;
    while (s.end > s.begin && IsBlank(text[s.end - 1]))
        --s.end;
    return s;
}

QByteArray TrimmedBytes(const QByteArray &bytes)
{
    const Span s = Trimmed(bytes, {0, bytes.size()});
    return bytes.mid(s.begin, s.size());
}

// Latin-1 has a one-to-one upper/lower pairing for A-Z and À-Þ (but ×).
unsigned char FoldCase(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

bool SameName(const QByteArray &text, Span s, const QByteArray &name)
{
    if (s.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(text[s.begin + i])) !=
            FoldCase(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

qsizetype FirstLineStart(const QByteArray &text)
{
    // A UTF-8 byte order mark written by an editor would hide the first line.
    return text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

Line LineAt(const QByteArray &text, qsizetype pos)
{
    const qsizetype size = text.size();
    qsizetype end = pos;
    while (end < size && !IsLineEnd(text[end]))
        ++end;
    if (end == size)
        return {{pos, size}, size};
    const bool crlf = text[end] == '\r' && end + 1 < size && text[end + 1] == '\n';
    return {{pos, end}, end + (crlf ? 2 : 1)};
}

enum class LineKind { Blank, Comment, Section, Entry };

LineKind KindOf(const QByteArray &text, Span trimmed)
{
    if (trimmed.size() == 0)
        return LineKind::Blank;
    if (text[trimmed.begin] == ';')
        return LineKind::Comment;
    if (text[trimmed.begin] == '[')
        return LineKind::Section;
    return LineKind::Entry;
}

// The name inside "[...]": up to the first "]", or the rest of the line.
Span SectionName(const QByteArray &text, Span trimmed)
{
    Span name{trimmed.begin + 1, trimmed.end};
    const qsizetype close = text.indexOf(']', name.begin);
    if (close >= 0 && close < name.end)
        name.end = close;
    return Trimmed(text, name);
}

// Position of the first "=" of an entry line, or -1.
qsizetype EqualsSign(const QByteArray &text, Span content)
{
    const qsizetype eq = text.indexOf('=', content.begin);
    return eq >= 0 && eq < content.end ? eq : -1;
}

// The file's own line end, as its first line has it.
QByteArray LineEnd(const QByteArray &text)
{
    const Line first = LineAt(text, 0);
    if (!first.terminated())
        return QByteArrayLiteral("\n");
    return text.mid(first.content.end, first.next - first.content.end);
}

// What a scan of the first section of a name found.
struct SectionScan {
    bool found = false;
    qsizetype insertAt = -1;      // just past the header or the last entry line
    bool insertAfterOpen = false; // that line has no line end of its own
    qsizetype keyEquals = -1;     // the "=" of the key's line, when present
    Span keyContent;
};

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

} // namespace

std::optional<QByteArray> ProfileFindValue(const QByteArray &text, const QByteArray &section,
                                           const QByteArray &key)
{
    const SectionScan scan = ScanSection(text, TrimmedBytes(section), TrimmedBytes(key));
    if (scan.keyEquals < 0)
        return std::nullopt;
    Span value = Trimmed(text, {scan.keyEquals + 1, scan.keyContent.end});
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

bool ProfileCanStore(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    auto breaksLine = [](const QByteArray &b) { return b.contains('\n') || b.contains('\r'); };
    if (breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    if (section.contains(']') || key.contains('='))
        return false;
    const QByteArray k = TrimmedBytes(key);
    return !k.startsWith(';') && !k.startsWith('[');
}

QByteArray ProfileStoreValue(const QByteArray &text, const QByteArray &section, const QByteArray &key,
                             const QByteArray &value)
{
    const QByteArray sectionName = TrimmedBytes(section);
    const QByteArray keyName = TrimmedBytes(key);
    const SectionScan scan = ScanSection(text, sectionName, keyName);
    const QByteArray eol = LineEnd(text);
    QByteArray out = text;

    if (scan.keyEquals >= 0) {
        qsizetype from = scan.keyEquals + 1;
        while (from < scan.keyContent.end && (text[from] == ' ' || text[from] == '\t'))
            ++from;
        return out.replace(from, scan.keyContent.end - from, value);
    }

    QByteArray entry = keyName + '=' + value + eol;
    if (scan.found) {
        if (scan.insertAfterOpen)
            entry.prepend(eol);
        return out.insert(scan.insertAt, entry);
    }

    if (!out.isEmpty() && !IsLineEnd(out.back()))
        out += eol;
    out += '[' + sectionName + ']' + eol + entry;
    return out;
}

} // namespace tintora
