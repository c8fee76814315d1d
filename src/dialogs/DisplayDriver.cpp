#include "dialogs/DisplayDriver.h"

#include "settings/INI.h"
#include "windowing/Display.h"

namespace tintora
{

namespace
{

const QString kUnknown = QStringLiteral("unknown");

// The read gives the default for a missing or empty entry; an entry that
// itself reads "unknown" says no more, so it takes the fallback too. A failed
// read gives the empty text, which is shown as it is.
QString SystemIniOr(const QString &section, const QString &fallback)
{
    const QString value =
        IniPrivateReadStr(QStringLiteral("SYSTEM.INI"), section, QStringLiteral("DISPLAY.DRV"), kUnknown);
    if (value != kUnknown)
        return value;
    return fallback.isEmpty() ? kUnknown : fallback;
}

} // namespace

QString ReadDisplayDriverName()
{
    return SystemIniOr(QStringLiteral("boot.description"), DisplayDriverNameFallback());
}

QString ReadDisplayDriverFile()
{
    return SystemIniOr(QStringLiteral("boot"), DisplayDriverFileFallback()).toUpper();
}

} // namespace tintora
