/*
 * Gives swatches their names: a colour takes the name of its nearest CSS entry, a wanted name is
 * numbered when the set already has it, and foreign text is tidied before a set keeps it.
 */
#include "swatches/SwatchSet.h"

#include "contrast/ColorSets.h"

#include <QSet>

namespace tintora
{

QString NearestCssName(qint32 color)
{
    return NearestInSet(ColorSetId::Css, color).entry.code;
}

// Names are compared exactly, so Blue and blue do not clash. With blue and blue-2 taken, the loop
// gives blue-3.
QString UniqueSwatchName(const SwatchSet &set, QStringView base, int skipIndex)
{
    QSet<QString> taken;
    // A swatch being renamed does not compete with its own old name.
    for (int i = 0; i < set.swatches.size(); ++i)
        if (i != skipIndex)
            taken.insert(set.swatches[i].name);
    const QString plain = base.toString();
    if (!taken.contains(plain))
        return plain;
    for (int n = 2;; ++n) {
        const QString candidate = plain + QLatin1Char('-') + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

QString CleanSwatchName(QStringView name)
{
    QString clean;
    clean.reserve(qMin(name.size(), qsizetype(kMaxSwatchNameLength)));
    for (const QChar c : name) {
        // A byte order mark is invisible, and a reader takes one at the
        // start of a name for the text's own: it goes everywhere.
        if (c == QChar::ByteOrderMark)
            continue;
        clean += c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                         c == QChar::ParagraphSeparator
                     ? QLatin1Char(' ')
                     : c;
    }
    clean = clean.trimmed();
    if (clean.size() > kMaxSwatchNameLength) {
        qsizetype cut = kMaxSwatchNameLength;
        // A surrogate pair is dropped whole, not split.
        if (clean.at(cut - 1).isHighSurrogate())
            --cut;
        clean.truncate(cut);
        // The cut may have left a blank at the end.
        clean = clean.trimmed();
    }
    return clean;
}

} // namespace tintora
