#pragma once

#include <QByteArray>

namespace tintora
{

// Whether something listens on the Unix socket at `path` (a file-system
// path, as bytes): a connection is made without blocking and closed at once.
bool UnixSocketAccepts(const QByteArray &path);

} // namespace tintora
