#pragma once

#include <QString>
#include <QStringList>

namespace tintora
{

// What `tintora --recent` prints: the recent colours stored in the settings
// file, newest first, one a line, in the notation the file keeps in
// "HexNotation" of [Options] ("#FF8000", "&H0080FF" or "FF8000"). Empty
// when there are none; the file is only read.
QStringList RecentColorLines(const QString &fileName);

} // namespace tintora
