/*
 * Reads GIMP palettes into a SwatchSet and writes them back. ReadGpl lets LooksLikeGpl check the
 * start, then takes line after line off the front of a view: the magic line, the header, then the
 * colors. The helpers cut views into the caller's bytes without copying them, and only names are
 * decoded to text. A color line that cannot be read is counted as a problem and passed over; only
 * the limit on swatches ends the reading early.
 */
#include "swatches/GplFile.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstdio>

namespace tintora
{

namespace
{

constexpr QByteArrayView kMagic = "GIMP Palette";
constexpr QByteArrayView kBom = "\xEF\xBB\xBF";

// CR counts as a blank but LF does not, which is why LooksLikeGpl() tests for LF itself when it
// skips empty lines.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

QByteArrayView Trimmed(QByteArrayView line)
{
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    return line;
}

// UTF-8 when the bytes are; Latin-1 (what older palettes were written in)
// otherwise, with `wasUtf8` false.
QString DecodeText(QByteArrayView bytes, bool &wasUtf8)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens as the result is assigned to a QString, so hasError() must be asked
    // after this line. Stateless makes a sequence cut off at the end an error instead of one
    // waiting for more bytes.
    QString text = utf8.decode(bytes);
    wasUtf8 = !utf8.hasError();
    // One bad byte is enough to have the whole name read again as Latin-1.
    if (!wasUtf8)
        text = QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

// A decimal number at the front of `line`, which then starts after it.
// Returns -1 when there is none; numbers beyond 9999 read as 9999.
int TakeNumber(QByteArrayView &line, bool &negative)
{
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    // The sign is handed back apart from the value because -1 already means that no number was
    // found.
    negative = false;
    if (!line.isEmpty() && (line.front() == '-' || line.front() == '+')) {
        negative = line.front() == '-';
        line = line.sliced(1);
    }
    qsizetype digits = 0;
    int value = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
        // Capping at every digit keeps the int from overflowing however long the number is: 12345
        // goes 1, 12, 123, 1234, 9999.
        value = qMin(9999, value * 10 + (line[digits] - '0'));
        ++digits;
    }
    if (digits == 0)
        return -1;
    line = line.sliced(digits);
    return value;
}

bool StartsWithNoCase(QByteArrayView line, QByteArrayView prefix)
{
    // The size is compared first because first() must not be asked for more than the view holds.
    return line.size() >= prefix.size() &&
           line.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

} // namespace

bool LooksLikeGpl(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith(kBom))
        view = view.sliced(kBom.size());
    while (!view.isEmpty() && (IsBlank(view.front()) || view.front() == '\n'))
        view = view.sliced(1);
    return view.startsWith(kMagic);
}

GplRead ReadGpl(const QByteArray &bytes)
{
    GplRead read;
    if (!LooksLikeGpl(bytes)) {
        read.problem = QStringLiteral("it does not start with \"GIMP Palette\"");
        read.problemCount = 1;
        return read;
    }
    read.isPalette = true;
    auto problem = [&read](int line, const QString &text) {
        if (read.problemCount++ == 0)
            read.problem = QStringLiteral("line %1: %2").arg(line).arg(text);
    };

    QByteArrayView rest(bytes);
    if (rest.startsWith(kBom))
        rest = rest.sliced(kBom.size());
    bool magicSeen = false;
    bool inHeader = true;
    int lineNumber = 0;
    while (!rest.isEmpty()) {
        ++lineNumber;
        // Lines end at LF, at CRLF or at a lone CR (old Mac files).
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        QByteArrayView line = rest.first(end);
        qsizetype next = end;
        if (next < rest.size()) {
            // CR LF is one line end; if the LF were left, it would count as an empty line and put
            // the line numbers out.
            if (rest[next] == '\r' && next + 1 < rest.size() && rest[next + 1] == '\n')
                ++next;
            ++next;
        }
        rest = rest.sliced(next);

        line = Trimmed(line);
        // LooksLikeGpl() has found the magic text already, so the first line that is not blank
        // must be it and is not compared again.
        if (!magicSeen) {
            if (line.isEmpty()) {
                --lineNumber;
                continue;
            }
            magicSeen = true;
            continue;
        }
        // These lines leave inHeader alone, so "Columns:" may still come after a comment.
        if (line.isEmpty() || line.front() == '#')
            continue;
        if (inHeader && StartsWithNoCase(line, "Name:")) {
            bool utf8 = true;
            read.set.name = CleanSwatchName(DecodeText(Trimmed(line.sliced(5)), utf8));
            if (!utf8)
                problem(lineNumber, QStringLiteral("the name is not UTF-8 (read as Latin-1)"));
            continue;
        }
        if (inHeader && StartsWithNoCase(line, "Columns:")) {
            QByteArrayView value = line.sliced(8);
            bool negative = false;
            // "Columns: 4" leaves " 4" here. Only blanks may follow the number, so "4x" is
            // refused, and a refused count leaves columns as it was.
            const int columns = TakeNumber(value, negative);
            if (columns < 0 || negative || !Trimmed(value).isEmpty() || columns > 256)
                problem(lineNumber, QStringLiteral("the column count is not 0..256"));
            else
                read.set.columns = columns;
            continue;
        }
        // From here on "Name:" is no header line: it would be read as a color and fail for want of
        // a red value. Even a color line that turns out bad ends the header.
        inHeader = false;
        if (read.set.swatches.size() >= kMaxSwatches) {
            problem(lineNumber,
                    QStringLiteral("more than %1 colors; the rest is left out").arg(kMaxSwatches));
            break;
        }
        int rgb[3];
        bool ok = true;
        static const char *const kComponents[] = {"red", "green", "blue"};
        // Stops at the first bad component, so one line adds at most one problem.
        for (int i = 0; i < 3 && ok; ++i) {
            bool negative = false;
            rgb[i] = TakeNumber(line, negative);
            if (rgb[i] < 0) {
                problem(lineNumber,
                        QStringLiteral("the %1 value is missing or not a number").arg(kComponents[i]));
                ok = false;
            } else if (negative || rgb[i] > 255) {
                problem(lineNumber, QStringLiteral("the %1 value %2%3 is not 0..255")
                                        .arg(kComponents[i], negative ? QStringLiteral("-") : QString())
                                        .arg(rgb[i]));
                ok = false;
            } else if (!line.isEmpty() && !IsBlank(line.front())) {
                // Digits must be followed by a blank or the line's end, so "1.5" and "255,128,0"
                // both fail on the first component.
                problem(lineNumber, QStringLiteral("the %1 value is not a whole number").arg(kComponents[i]));
                ok = false;
            }
        }
        if (!ok)
            continue;
        bool utf8 = true;
        // TakeNumber() has moved line past the three numbers; what remains is the name, which may
        // be empty.
        const QString name = CleanSwatchName(DecodeText(Trimmed(line), utf8));
        if (!utf8)
            problem(lineNumber, QStringLiteral("the name is not UTF-8 (read as Latin-1)"));
        read.set.swatches.append(Swatch{name, rgb[0] | rgb[1] << 8 | rgb[2] << 16});
    }
    return read;
}

QByteArray WriteGpl(const SwatchSet &set)
{
    QByteArray out;
    out.reserve(64 + set.swatches.size() * 24);
    out += "GIMP Palette\nName: ";
    out += CleanSwatchName(set.name).toUtf8();
    out += '\n';
    // Capped at the largest count ReadGpl() accepts; a count of 0 writes no line at all.
    if (set.columns > 0)
        out += "Columns: " + QByteArray::number(qMin(set.columns, 256)) + '\n';
    out += "#\n";
    for (const Swatch &swatch : set.swatches) {
        char numbers[16];
        // The masks hold each number to 0..255, so the text is 11 characters long and fits with
        // its NUL.
        const int n = std::snprintf(numbers, sizeof numbers, "%3d %3d %3d", swatch.color & 0xFF,
                                    swatch.color >> 8 & 0xFF, swatch.color >> 16 & 0xFF);
        out.append(numbers, n);
        out += '\t';
        out += CleanSwatchName(swatch.name).toUtf8();
        out += '\n';
    }
    return out;
}

} // namespace tintora
