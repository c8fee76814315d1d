/*
 * Reads and writes the Swatches window's settings, each call going to IniFilePath through the
 * private-profile functions with no value held in between.
 */
#include "settings/SwatchesOptions.h"

#include "settings/INI.h"
#include "settings/Options.h"

namespace tintora
{

namespace
{

QString Section()
{
    return QString::fromLatin1(kSwatchesSection);
}

QString Read(const QString &key)
{
    return IniPrivateReadStr(IniFilePath, Section(), key, QString());
}

} // namespace

QString OptSwatchesWindowGet()
{
    return Read(QString::fromLatin1(kSwatchesWindowKey));
}

qint16 OptSwatchesOpenGet()
{
    bool number = false;
    // A missing key or a text such as "yes" leaves number false and gives 0; a whole number other
    // than zero, even -1, gives 1.
    const int value = Read(QStringLiteral("Open")).trimmed().toInt(&number);
    return number && value != 0 ? 1 : 0;
}

bool OptSwatchesOpenSet(bool open)
{
    return IniPrivateWrite(IniFilePath, Section(), QStringLiteral("Open"),
                           open ? QStringLiteral("1") : QStringLiteral("0"));
}

QString OptSwatchesSetGet()
{
    return Read(QStringLiteral("Set")).trimmed();
}

bool OptSwatchesSetSet(const QString &file)
{
    return IniPrivateWrite(IniFilePath, Section(), QStringLiteral("Set"), file);
}

} // namespace tintora
