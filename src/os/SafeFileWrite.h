#pragma once

#include "os/RegularFileRead.h"

#include <QByteArray>

namespace tintora
{

// Makes `bytes` the whole content of the file at `path` (the file system's
// own bytes), creating it and its folders when missing. `existing` is what
// ReadRegularFile gave for the same path just before (Missing or Whole).
// The file is replaced in one step (temporary file, fsync, rename), keeping
// its permissions, so a crash leaves either the old or the new file.
// Returns false when nothing was written.
bool WriteFileSafely(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing);

} // namespace tintora
