/*
 * Reads swatches out of a file's bytes or out of text. ImportSwatches tries the Adobe and GIMP
 * palette formats first, refuses other binary data and passes the rest to ImportSwatchesFromText.
 * That one finds the colour literals, names each after the variable or key that holds it, or after
 * the nearest CSS colour, and lets MergeSwatches settle name clashes and the size limit. Losses
 * are told in notes, while error is set only when no colour came out.
 */
#include "swatches/SwatchImport.h"

#include "formats/LiteralFinder.h"
#include "swatches/AseFile.h"
#include "swatches/GplFile.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace tintora
{

namespace
{

// How much of the start decides whether a file is text.
constexpr qsizetype kBinaryProbeBytes = 64 * 1024;

bool IsColorsKey(const QString &key)
{
    return key.compare(QLatin1String("colors"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("colours"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("color"), Qt::CaseInsensitive) == 0;
}

// A key's swatch name: its path of keys, from after the last "colors" key,
// up to a design token's "$value" (and without Tailwind's DEFAULT).
QString KeyPathName(const FoundLiteral &literal)
{
    QStringList path = literal.groups;
    path << literal.name;
    // The first key starting with "$" ends the path: brand, 50, $value, hex becomes "brand-50".
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i].startsWith(QLatin1Char('$'))) {
            path = path.first(i);
            break;
        }
    qsizetype from = 0;
    // The last key is not tested, so a colour that is itself called "color" keeps its name. theme,
    // colors, brand, 500 gives from = 2 and the name "brand-500".
    for (qsizetype i = 0; i + 1 < path.size(); ++i)
        if (IsColorsKey(path[i]))
            from = i + 1;
    path = path.sliced(from);
    // brand, DEFAULT becomes "brand"; a DEFAULT standing alone is kept, as nothing else would be
    // left.
    if (path.size() > 1 && path.last() == QLatin1String("DEFAULT"))
        path.removeLast();
    // module.exports, theme, extend and the like carry no colour's name:
    // the deepest three keys do.
    if (path.size() > 3)
        path = path.sliced(path.size() - 3);
    return path.join(QLatin1Char('-'));
}

QString HolderName(const FoundLiteral &literal)
{
    switch (literal.holder) {
    case LiteralHolder::CustomProperty:
    case LiteralHolder::SassVariable:
    case LiteralHolder::LessVariable:
    case LiteralHolder::Assignment:
        return CleanSwatchName(literal.name);
    case LiteralHolder::Key:
        return CleanSwatchName(KeyPathName(literal));
    case LiteralHolder::Property:
    case LiteralHolder::None:
        break;
    }
    // An empty name marks a plain use, such as a value in an ordinary CSS property; the import
    // then names it after the nearest CSS colour.
    return QString();
}

// Where the text's Tailwind v4 `@theme { ... }` blocks lie, [begin, end):
// their --color-* properties name colours without the "color-".
QList<std::pair<qsizetype, qsizetype>> ThemeBlocks(QStringView text)
{
    QList<std::pair<qsizetype, qsizetype>> blocks;
    for (qsizetype at = text.indexOf(u"@theme"); at >= 0; at = text.indexOf(u"@theme", at + 1)) {
        const qsizetype open = text.indexOf(u'{', at);
        if (open < 0)
            break;
        int depth = 0;
        qsizetype end = open;
        // Counting depth steps over nested blocks, such as @keyframes inside the theme. A block
        // that is never closed reaches to the end of the text.
        for (; end < text.size(); ++end) {
            if (text[end] == u'{')
                ++depth;
            else if (text[end] == u'}' && --depth == 0)
                break;
        }
        blocks.append({open, end});
        // Going on behind the block keeps the list in rising order without overlaps, which the
        // import's single forward walk depends on.
        at = end;
    }
    return blocks;
}

bool LooksBinary(const QByteArray &bytes)
{
    // One zero byte in the probed part is enough, so UTF-16 text with ASCII letters counts as
    // binary too.
    return QByteArrayView(bytes).first(qMin(bytes.size(), kBinaryProbeBytes)).contains('\0');
}

QString TextOf(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Invalid UTF-8 does not stop the import; it turns into replacement characters.
    return QString::fromUtf8(view);
}

// Names of imported swatches: nearest CSS names looked up once per colour.
class NameCache
{
  public:
    const QString &Of(qint32 color)
    {
        auto it = names_.find(color);
        if (it == names_.end())
            it = names_.insert(color, NearestCssName(color));
        // The reference points into the hash and may dangle after the next insertion, so callers
        // copy the name before they ask again.
        return *it;
    }

  private:
    QHash<qint32, QString> names_;
};

} // namespace

int MergeSwatches(SwatchSet &set, const QList<Swatch> &incoming)
{
    QSet<QString> names;
    QSet<std::pair<QString, qint32>> pairs;
    QSet<qint32> colors;
    for (const Swatch &swatch : set.swatches) {
        names.insert(swatch.name);
        pairs.insert({swatch.name, swatch.color});
        colors.insert(swatch.color);
    }
    int added = 0;
    for (const Swatch &swatch : incoming) {
        // At the limit the remaining swatches are dropped; the caller can tell only from the
        // returned count or the set's size.
        if (set.swatches.size() >= kMaxSwatches)
            break;
        if (pairs.contains({swatch.name, swatch.color}))
            continue;
        QString name = swatch.name;
        // Takes the first free number from 2 up: with "brand" and "brand-2" present, another
        // "brand" becomes "brand-3".
        for (int n = 2; names.contains(name); ++n)
            name = swatch.name + QLatin1Char('-') + QString::number(n);
        names.insert(name);
        // The pair is noted under the incoming name as well as the final one, so if "brand" became
        // "brand-2", a repeat of "brand" with the same colour later in this list is skipped and
        // not numbered again.
        pairs.insert({swatch.name, swatch.color});
        pairs.insert({name, swatch.color});
        colors.insert(swatch.color);
        set.swatches.append(Swatch{name, swatch.color});
        ++added;
    }
    return added;
}

SwatchImport ImportSwatchesFromText(QStringView text)
{
    SwatchImport import;
    import.kind = QStringLiteral("text");
    // Searches beyond the set's limit, since comments, repeats and plain uses drop out later.
    const LiteralSearch search = FindColorLiterals(text, kMaxSwatches * 4);
    // A colour used somewhere under a name needs no second swatch for its
    // plain uses.
    QSet<qint32> taken;
    // Runs parallel to search.literals; entries of literals in comments stay empty.
    QList<QString> held(search.literals.size());
    const QList<std::pair<qsizetype, qsizetype>> themes = ThemeBlocks(text);
    qsizetype theme = 0;
    // All names are settled before any swatch is kept, so a plain #f00 standing above "--brand:
    // #f00" is dropped as well.
    for (qsizetype i = 0; i < search.literals.size(); ++i) {
        const FoundLiteral &literal = search.literals[i];
        if (literal.inComment)
            continue;
        held[i] = HolderName(literal);
        // Relies on literals coming in text order: blocks that ended before this literal are
        // passed for good.
        while (theme < themes.size() && themes[theme].second < literal.begin)
            ++theme;
        // "color-brand" becomes "brand" inside a theme block only; a bare "color-" is left as it
        // is, so that the name does not become empty.
        if (literal.holder == LiteralHolder::CustomProperty && theme < themes.size() &&
            themes[theme].first < literal.begin && held[i].startsWith(QLatin1String("color-")) &&
            held[i].size() > 6)
            held[i] = held[i].sliced(6);
        if (!held[i].isEmpty())
            taken.insert(literal.color.value);
    }
    NameCache nearest;
    QList<Swatch> kept;
    kept.reserve(search.literals.size());
    int inComments = 0;
    int alphas = 0;
    for (qsizetype i = 0; i < search.literals.size(); ++i) {
        const FoundLiteral &literal = search.literals[i];
        if (literal.inComment) {
            ++inComments;
            continue;
        }
        // An alpha of 1 loses nothing and is not counted.
        if (literal.color.hadAlpha && literal.color.alpha < 1)
            ++alphas;
        // A named colour is kept under each of its names, a plain one once per colour.
        if (!held[i].isEmpty()) {
            kept.append(Swatch{held[i], literal.color.value});
        } else if (!taken.contains(literal.color.value)) {
            taken.insert(literal.color.value);
            kept.append(Swatch{nearest.Of(literal.color.value), literal.color.value});
        }
    }
    MergeSwatches(import.set, kept);
    if (inComments > 0)
        import.notes << QStringLiteral("%1 color(s) in comments left out").arg(inComments);
    if (alphas > 0)
        import.notes << QStringLiteral("%1 alpha value(s) dropped; swatches are opaque").arg(alphas);
    if (!search.complete || import.set.swatches.size() >= kMaxSwatches)
        import.notes << QStringLiteral("more than %1 colors; the rest is left out").arg(kMaxSwatches);
    import.ok = !import.set.swatches.isEmpty();
    if (!import.ok)
        import.error = search.refusedBegin >= 0
                           ? QStringLiteral("no color found; %1").arg(RefusalMessage(text, search))
                           : QStringLiteral("no color found");
    return import;
}

SwatchImport ImportSwatches(const QByteArray &bytes, bool cut)
{
    SwatchImport import;
    // This test must come before LooksBinary, because Adobe files contain zero bytes and would be
    // refused there.
    if (LooksLikeAse(bytes)) {
        const AseRead read = ReadAse(bytes);
        import.kind = QStringLiteral("Adobe Swatch Exchange");
        import.set = read.set;
        // A reader's problem is only a note: the swatches it did return are kept, and the import
        // fails below only if there are none.
        if (!read.problem.isEmpty())
            import.notes << read.problem;
    } else if (LooksLikeGpl(bytes)) {
        const GplRead read = ReadGpl(bytes);
        import.kind = QStringLiteral("GIMP palette");
        import.set = read.set;
        if (!read.problem.isEmpty())
            import.notes
                << (read.problemCount > 1
                        ? QStringLiteral("%1, and %2 more").arg(read.problem).arg(read.problemCount - 1)
                        : read.problem);
    } else if (LooksBinary(bytes)) {
        import.kind = QStringLiteral("binary");
        import.error = QStringLiteral("not a text file, a GIMP palette or an Adobe Swatch Exchange file");
        return import;
    } else {
        import = ImportSwatchesFromText(TextOf(bytes));
    }
    if (cut)
        import.notes.prepend(QStringLiteral("only the first %1 MiB were read").arg(kMaxImportBytes >> 20));
    // The text import may have set a more exact error already, which must not be overwritten.
    if (import.error.isEmpty()) {
        import.ok = !import.set.swatches.isEmpty();
        if (!import.ok)
            import.error = QStringLiteral("no color found");
    }
    return import;
}

} // namespace tintora
