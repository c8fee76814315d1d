#pragma once

#include <QByteArray>

#include <cstring>

namespace tintora::profile
{

// The pieces of ProfileText.h's format that its reader, its writer and
// ProfileIndex share: lines, blanks, names and values, all as positions in
// the text. The small ones, called for every line, are defined here so that
// they are inlined.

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

enum class LineKind { Blank, Comment, Section, Entry };

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

inline bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

inline Span Trimmed(const QByteArray &text, Span s)
{
    const char *data = text.constData();
    while (s.begin < s.end && IsBlank(data[s.begin]))
        ++s.begin;
    while (s.end > s.begin && IsBlank(data[s.end - 1]))
        --s.end;
    return s;
}

QByteArray TrimmedBytes(const QByteArray &bytes);

// Latin-1 has a one-to-one upper/lower pairing for A-Z and À-Þ (but ×).
inline unsigned char FoldCase(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

// The bytes with every letter folded, for names compared without case.
QByteArray Folded(const char *bytes, qsizetype size);

inline bool SameName(const QByteArray &text, Span s, const QByteArray &name)
{
    if (s.size() != name.size())
        return false;
    const char *data = text.constData() + s.begin;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (FoldCase(static_cast<unsigned char>(data[i])) != FoldCase(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

// Past a UTF-8 byte order mark, which would hide the first line.
inline qsizetype FirstLineStart(const QByteArray &text)
{
    return text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

inline Line LineAt(const QByteArray &text, qsizetype pos)
{
    const qsizetype size = text.size();
    const char *data = text.constData();
    qsizetype end = pos;
    while (end < size && !IsLineEnd(data[end]))
        ++end;
    if (end == size)
        return {{pos, size}, size};
    const bool crlf = data[end] == '\r' && end + 1 < size && data[end + 1] == '\n';
    return {{pos, end}, end + (crlf ? 2 : 1)};
}

inline LineKind KindOf(const QByteArray &text, Span trimmed)
{
    if (trimmed.size() == 0)
        return LineKind::Blank;
    const char first = text.constData()[trimmed.begin];
    if (first == ';')
        return LineKind::Comment;
    if (first == '[')
        return LineKind::Section;
    return LineKind::Entry;
}

// The name inside "[...]": up to the first "]", or the rest of the line.
Span SectionName(const QByteArray &text, Span trimmed);

// Position of the first "=" of an entry line, or -1.
inline qsizetype EqualsSign(const QByteArray &text, Span content)
{
    const char *begin = text.constData() + content.begin;
    const void *eq = std::memchr(begin, '=', size_t(content.size()));
    return eq ? content.begin + (static_cast<const char *>(eq) - begin) : -1;
}

// What a reader gets for the entry whose "=" is at eq: the rest of its line
// trimmed, one pair of enclosing quotes off, cut at a NUL byte.
QByteArray ValueAfter(const QByteArray &text, qsizetype eq, qsizetype contentEnd);

// The file's own line end, as its first line has it (LF when it has none).
QByteArray LineEnd(const QByteArray &text);

// What a scan of the first section of a name found.
struct SectionScan {
    bool found = false;
    qsizetype insertAt = -1;      // just past the header or the last entry line
    bool insertAfterOpen = false; // that line has no line end of its own
    qsizetype keyEquals = -1;     // the "=" of the key's line, when present
    Span keyContent;
};

// The names trimmed already.
SectionScan ScanSection(const QByteArray &text, const QByteArray &section, const QByteArray &key);

// ProfileStoreValue with the names trimmed already and the line end given.
QByteArray StoreValue(const QByteArray &text, const QByteArray &sectionName, const QByteArray &keyName,
                      const QByteArray &value, const QByteArray &eol);

} // namespace tintora::profile
