#pragma once

#include <QByteArray>
#include <QString>

namespace tintora
{

// Paths are bytes on Linux, and need not be UTF-8. A path in a QString keeps
// its bytes when it is made by PathFromNative and turned back by NativePath:
// a byte that is not part of UTF-8 is held as the lone surrogate U+DC80 to
// U+DCFF (the "surrogateescape" of other languages). Where the bytes are
// UTF-8 both are QFile::decodeName and QFile::encodeName.
QString PathFromNative(const QByteArray &native);
QByteArray NativePath(const QString &path);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
QByteArray FolderOfPath(const QByteArray &path);

} // namespace tintora
