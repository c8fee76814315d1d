/*
 * Turns pasted text into one colour by trying three readings in turn: the whole text as a literal,
 * then each user template, then a search for literals inside the text. The first that succeeds
 * decides the result. PastedColorNote later words that result for the user, relying on `found` and
 * `taken`.
 */
#include "formats/PastedColor.h"

#include "formats/LiteralFinder.h"
#include "formats/ParsedColorNote.h"

namespace tintora
{

namespace
{

// A long literal is shortened in the note, as in the parser's messages.
constexpr int kMaxShownLiteral = 60;

// Line breaks and runs of blanks become single blanks, so the literal fits on one line of the
// note. A longer one keeps 59 characters plus the ellipsis, 60 in all.
QString Shown(QStringView literal)
{
    QString s = literal.toString().simplified();
    if (s.size() > kMaxShownLiteral)
        s = s.left(kMaxShownLiteral - 1) + QChar(0x2026);
    return s;
}

} // namespace

PastedColor ReadPastedColor(QStringView text, const QList<UserColorFormat> &userFormats)
{
    PastedColor pasted;
    const ParseResult whole = ParseColorLiteral(text);
    if (whole.ok) {
        pasted.ok = true;
        pasted.color = whole.color;
        pasted.found = 1;
        return pasted;
    }
    for (const UserColorFormat &format : userFormats)
        if (const std::optional<qint32> value = ReadColorTemplate(format.tmpl, text)) {
            pasted.ok = true;
            pasted.color.value = *value;
            pasted.found = 1;
            return pasted;
        }
    const LiteralSearch search = FindColorLiterals(text);
    // These pointers refer into search.literals, so `search` must outlive them.
    QList<const FoundLiteral *> outside;
    for (const FoundLiteral &f : search.literals)
        if (!f.inComment)
            outside << &f;
    if (outside.isEmpty())
        for (const FoundLiteral &f : search.literals)
            outside << &f;
    if (outside.isEmpty()) {
        pasted.error =
            search.refusedBegin >= 0 ? RefusalMessage(text, search) : ParseErrorMessage(text, whole);
        return pasted;
    }
    const FoundLiteral &first = *outside.first();
    pasted.ok = true;
    pasted.color = first.color;
    // Counts only the candidates: with two literals in code and one in a comment this is 2.
    pasted.found = int(outside.size());
    pasted.taken = text.sliced(first.begin, first.end - first.begin).toString();
    return pasted;
}

QString PastedColorNote(const PastedColor &pasted)
{
    QStringList lines;
    if (pasted.found > 1)
        lines << QStringLiteral("Took %1, the first of %2 colors in the text.")
                     .arg(Shown(pasted.taken))
                     .arg(pasted.found);
    const QString note = ParsedColorNote(pasted.color);
    if (!note.isEmpty())
        lines << note;
    return lines.join(u'\n');
}

} // namespace tintora
