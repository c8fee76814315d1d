#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// Options of picking from the screen, in a section of their own ("Pick") of
// IniFilePath, read afresh each time and written at once.

// "CopyOnPick": copy a picked colour too (1) or only take it (0, the
// default); anything but a number reads as 0.
qint16 OptCopyOnPickGet();
bool OptCopyOnPickSet(bool on);

// "Sample": the side of the square a pick averages, 1, 3 or 5 device
// pixels; anything else reads as 1.
int OptPickSampleGet();
bool OptPickSampleSet(int size);

} // namespace tintora
