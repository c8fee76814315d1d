#pragma once

#include <QString>
#include <QtGlobal>

// "RRGGBB" of a 0x00BBGGRR colour value: test tables read like CSS.
inline QString RrGgBb(qint32 value)
{
    return QString::asprintf("%02X%02X%02X", value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
}
