#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/types.h>

namespace tintora
{

// What a file was when it was read: enough to keep its owner, group and mode
// when it is replaced and to tell whether the same file is still there.
struct FileFacts {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
};

enum class FileReadState {
    Missing,  // nothing of that name
    Whole,    // read to its end
    Cut,      // larger than the limit: only its first bytes were read
    Unusable, // a folder, a device, a FIFO, unreadable, or a read error
};

struct RegularFileContent {
    FileReadState state = FileReadState::Missing;
    QByteArray bytes;
    FileFacts facts;
};

// Reads a regular file of at most `limit` bytes. `path` is the file system's
// own bytes. A FIFO or a device in its place never makes the call wait; a
// link in its place is not followed (Unusable): FollowTrustedLinks decides
// which links may be.
RegularFileContent ReadRegularFile(const QByteArray &path, qint64 limit);

} // namespace tintora
