#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sys/types.h>

namespace tintora
{

// What a file was when it was read: enough to keep its owner, group and mode
// when it is replaced and to tell whether the same file is still there,
// unchanged.
struct FileFacts {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;  // the inode's change time, which no one can set
};

// Whether two looks at a file saw the same file with the same content, as
// far as its facts tell: a change within one tick of the clock that stamps
// files can leave them all alike (FileStampsSettled).
bool SameFileUnchanged(const FileFacts &a, const FileFacts &b);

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

// What ReadRegularFile would find, without reading: Missing, Unusable (not
// a regular file, a link, or no look possible), or Whole with the file's
// facts (a file that cannot be opened for reading still counts as Whole
// here). Its bytes stay empty.
RegularFileContent StatRegularFile(const QByteArray &path);

// The clock the kernel stamps files with, now, in nanoseconds since the
// epoch.
qint64 FileClockNowNs();

// Whether a change to a file after `seenAtNs` (a FileClockNowNs() taken
// after its facts were seen, or before its bytes were read) must show in its
// facts: the clock has moved on past its change time. A time with no
// fraction of a second may come from a file system that keeps only whole
// (or even) seconds; for it two seconds must have passed.
bool FileStampsSettled(const FileFacts &facts, qint64 seenAtNs);

// How many files ReadRegularFile has read since the program started.
quint64 RegularFileReadCount();

} // namespace tintora
