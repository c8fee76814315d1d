#pragma once

#include <QString>

namespace tintora
{

// The running program's file, as the file system names it (its bytes kept,
// see NativePath.h): the one QCoreApplication::applicationFilePath() gives
// up on when its folder's name is not UTF-8.
QString ExecutablePath();

} // namespace tintora
