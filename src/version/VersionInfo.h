#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// The program's identity, fixed when it is built.
struct VersionInfo {
    QString title;
    qint16 major = 0;
    qint16 minor = 0;
    qint16 revision = 0;
    QString copyright;
    QString trademark;
};

VersionInfo AppVersionInfo();

// "Version 1.10"; the revision only when it is not 0 ("Version 1.5.3").
QString VersionText(qint16 major, qint16 minor, qint16 revision);

// The word size this build runs with, e.g. "(64-bit)".
QString WordSizeText(int bits);
int BuildWordSize();

} // namespace tintora
