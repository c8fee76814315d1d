/*
 * Stores the picking options as text and reads them back without a cache; values outside the
 * accepted set fall back to a fixed default on reading.
 */
#include "settings/PickOptions.h"

#include "settings/INI.h"
#include "settings/Options.h"

namespace tintora
{

namespace
{

// Built during static initialisation, so static initialisers in other source files must not call
// these accessors.
const QString kSection = QStringLiteral("Pick");
const QString kCopyOnPick = QStringLiteral("CopyOnPick");
const QString kSample = QStringLiteral("Sample");

} // namespace

qint16 OptCopyOnPickGet()
{
    // A damaged value reads as off, quietly: this option is no reason for a
    // failure report.
    bool number = false;
    const int value =
        IniPrivateReadStr(IniFilePath, kSection, kCopyOnPick, QString()).trimmed().toInt(&number);
    // Any number but zero is on: "2" gives 1, "yes" gives 0.
    return number && value != 0 ? 1 : 0;
}

bool OptCopyOnPickSet(bool on)
{
    return IniPrivateWrite(IniFilePath, kSection, kCopyOnPick,
                           on ? QStringLiteral("1") : QStringLiteral("0"));
}

int OptPickSampleGet()
{
    bool number = false;
    const int value = IniPrivateReadStr(IniFilePath, kSection, kSample, QString()).trimmed().toInt(&number);
    return number && (value == 3 || value == 5) ? value : 1;
}

bool OptPickSampleSet(int size)
{
    // Limited on writing too, so a size of 4 is stored as "1".
    return IniPrivateWrite(IniFilePath, kSection, kSample,
                           QString::number(size == 3 || size == 5 ? size : 1));
}

} // namespace tintora
