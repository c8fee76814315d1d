#pragma once

#include "formats/UserFormat.h"

#include <QList>

namespace tintora
{

// The user's own colour formats, section "UserFormats" of IniFilePath (keys
// Name1, Template1, Name2, Template2, ... as UserFormat.h describes), read
// afresh on every call: the file may have been edited while Tintora runs.
// Formats whose name or template is not valid are left out, quietly.
QList<UserColorFormat> OptUserFormatsGet();
// The same from another settings file (the command line's).
QList<UserColorFormat> UserFormatsIn(const QString &settingsFile);

// At most this many are read.
constexpr int kMaxUserFormats = 50;

} // namespace tintora
