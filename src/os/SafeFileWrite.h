#pragma once

#include "os/RegularFileRead.h"

#include <QByteArray>

namespace tintora
{

// Makes `bytes` the whole content of the file at `path` (the file system's
// own bytes), creating it and its folders when missing; what root creates in
// another user's folder is given to that user. `existing` is what
// ReadRegularFile gave for the same path just before (Missing or Whole).
//
// Wherever it can, the file is replaced in one step (temporary file beside
// it, fsync, rename), with the old file's owner, group and mode, so that a
// crash leaves either the old or the new file. It is written in place (same
// bytes, then fsync) when it cannot be replaced that way: its folder takes no
// new files, its owner or group could not be kept, or it has more than one
// hard link, which a replacement would split. A file whose mode bits allow
// no writing is never written, whoever runs the program.
//
// Temporary names are short whatever the file is called. Returns false, with
// errno saying why, when nothing was written.
bool WriteFileSafely(const QByteArray &path, const QByteArray &bytes, const RegularFileContent &existing);

// Removes the temporaries that writers of the file at `path` were killed
// before they renamed: only names of our own pattern, only regular files of
// this user's or of the file's owner, only in the file's folder, and only
// when they are older than a few seconds, so that a writer at work keeps its
// own.
void RemoveStaleTemporaries(const QByteArray &path);

} // namespace tintora
