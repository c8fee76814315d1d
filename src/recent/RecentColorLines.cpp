/*
 * Turns the stored recent colours into lines of text, using the notation kept in the same file,
 * which is not looked up when there are no colours.
 */
#include "recent/RecentColorLines.h"

#include "color/HexNotation.h"
#include "recent/RecentColorStore.h"
#include "settings/INI.h"

namespace tintora
{

namespace
{

// The stored notation as the main window's load reads it.
HexNotation StoredNotation(const QString &fileName)
{
    // Upper case makes "html" count as "HTML"; a missing or unknown value falls through to None.
    const QString stored =
        IniPrivateReadStr(fileName, QStringLiteral("Options"), QStringLiteral("HexNotation"), QString())
            .toUpper();
    if (stored == QStringLiteral("HTML"))
        return HexNotation::HTML;
    if (stored == QStringLiteral("VB"))
        return HexNotation::VisualBasic;
    return HexNotation::None;
}

} // namespace

QStringList RecentColorLines(const QString &fileName)
{
    const RecentColorList list = RecentColorsRead(fileName);
    if (list.isEmpty())
        return {};
    const HexNotation notation = StoredNotation(fileName);
    QStringList lines;
    for (const qint32 color : list.colors())
        lines.append(HexEntryText(color, notation));
    return lines;
}

} // namespace tintora
