/*
 * Lets QCOMPARE print palette values: argument-dependent lookup finds these toString() overloads
 * in the types' own namespace, and the optional's through its template argument. The caller frees
 * the returned text with delete[].
 */
#pragma once

#include "palettes/PaletteGrid.h"
#include "palettetables/PaletteTables.h"

#include <QMetaType>
#include <QTest>
#include <optional>

// Readable failure messages for the palette types.
namespace tintora
{

inline char *toString(const PaletteColor &c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue));
}

inline char *toString(const PaletteCell &c)
{
    return QTest::toString(QStringLiteral("column %1, row %2").arg(c.column).arg(c.row));
}

inline char *toString(const std::optional<PaletteCell> &c)
{
    return c ? toString(*c) : QTest::toString(QStringLiteral("no cell"));
}

} // namespace tintora

// Needed at global scope, so that QTest data tables can hold these types.
Q_DECLARE_METATYPE(tintora::PaletteColor)
Q_DECLARE_METATYPE(tintora::PaletteCell)
Q_DECLARE_METATYPE(std::optional<tintora::PaletteCell>)
