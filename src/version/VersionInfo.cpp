/*
 * Copies the build's version constants into a VersionInfo and writes version numbers and word size
 * as text.
 */
#include "version/VersionInfo.h"

#include "version/VersionConfig.h"

#include <climits>

namespace tintora
{

VersionInfo AppVersionInfo()
{
    VersionInfo info;
    info.title = QString::fromUtf8(versionconfig::Title);
    info.major = versionconfig::Major;
    info.minor = versionconfig::Minor;
    info.revision = versionconfig::Revision;
    info.copyright = QString::fromUtf8(versionconfig::Copyright);
    info.trademark = QString::fromUtf8(versionconfig::Trademark);
    return info;
}

QString VersionText(qint16 major, qint16 minor, qint16 revision)
{
    QString text = QStringLiteral("Version %1.%2").arg(major).arg(minor);
    if (revision != 0)
        text += QStringLiteral(".%1").arg(revision);
    return text;
}

QString WordSizeText(int bits)
{
    return QStringLiteral("(%1-bit)").arg(bits);
}

int BuildWordSize()
{
    // Pointer size decides, so a 32-bit build gives 4 * 8 = 32 even on a 64-bit system.
    return int(sizeof(void *) * CHAR_BIT);
}

} // namespace tintora
