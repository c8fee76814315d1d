/*
 * Reads small regular files whole, up to a limit, and records the facts by which a later look can
 * tell whether they changed. A caller can stat a path cheaply, compare the facts with those of an
 * earlier read, and read again when they differ. Equal facts prove little while the change time is
 * very recent, so a separate test tells when the stamps are old enough to rely on. The one piece
 * of shared state is an atomic count of reads.
 */
#include "os/RegularFileRead.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

// Relaxed order is enough, since the count guards no other data.
std::atomic<quint64> g_reads{0};

qint64 Nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec);
}

FileFacts FactsOf(const struct stat &st)
{
    // Filled by position, so the order here must stay that of FileFacts.
    return {st.st_dev,
            st.st_ino,
            st.st_mode,
            st.st_uid,
            st.st_gid,
            st.st_nlink,
            qint64(st.st_size),
            Nanoseconds(st.st_mtim),
            Nanoseconds(st.st_ctim)};
}

} // namespace

bool SameFileUnchanged(const FileFacts &a, const FileFacts &b)
{
    return a.device == b.device && a.inode == b.inode && a.mode == b.mode && a.owner == b.owner &&
           a.group == b.group && a.links == b.links && a.size == b.size && a.modifiedNs == b.modifiedNs &&
           a.changedNs == b.changedNs;
}

qint64 FileClockNowNs()
{
    // The coarse clock is the one file times are taken from: a finer one
    // can run up to a tick ahead of them.
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Nanoseconds(now);
}

bool FileStampsSettled(const FileFacts &facts, qint64 seenAtNs)
{
    // Every change sets the change time to the clock's, whatever it does to
    // the modification time.
    constexpr qint64 kSecond = 1000000000;
    // A change time on a whole second suggests a file system with coarse stamps, so two seconds
    // must pass: changed at 5 s, it is unsettled at 6.5 s and settled at 7 s. Otherwise the stamp
    // need only lie before the time seen, as a second change in the same tick would get the same
    // stamp.
    const qint64 grain = facts.changedNs % kSecond == 0 ? 2 * kSecond : 1;
    return facts.changedNs <= seenAtNs - grain;
}

quint64 RegularFileReadCount()
{
    return g_reads.load(std::memory_order_relaxed);
}

RegularFileContent StatRegularFile(const QByteArray &path)
{
    RegularFileContent content;
    struct stat st = {};
    // A zero byte would end the path early for the system call and name a different file.
    if (path.isEmpty() || path.contains('\0')) {
        content.state = FileReadState::Unusable;
    } else if (::lstat(path.constData(), &st) != 0) {
        content.state = errno == ENOENT ? FileReadState::Missing : FileReadState::Unusable;
    } else if (!S_ISREG(st.st_mode)) {
        content.state = FileReadState::Unusable;
    } else {
        // Whole here says that the file is regular; its bytes stay empty.
        content.state = FileReadState::Whole;
        content.facts = FactsOf(st);
    }
    return content;
}

RegularFileContent ReadRegularFile(const QByteArray &path, qint64 limit)
{
    RegularFileContent content;
    if (path.isEmpty() || path.contains('\0')) {
        content.state = FileReadState::Unusable;
        return content;
    }
    // Non-blocking, so that a FIFO in place of the file cannot stall us; only
    // regular files are read at all.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A link in the last place fails to open because of O_NOFOLLOW and so is Unusable, as it
        // is in StatRegularFile.
        content.state = errno == ENOENT ? FileReadState::Missing : FileReadState::Unusable;
        return content;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        content.state = FileReadState::Unusable;
        return content;
    }
    g_reads.fetch_add(1, std::memory_order_relaxed);
    // Taken from the open descriptor before reading, so the facts belong to the file being read,
    // and a change made meanwhile shows against a later stat.
    content.facts = FactsOf(st);
    content.state = FileReadState::Whole;
    content.bytes.reserve(qsizetype(std::clamp<qint64>(st.st_size, 0, limit) + 1));
    char chunk[65536];
    // Going on at exactly the limit is what tells Whole from Cut. With a limit of 10, a 10-byte
    // file needs another read, which returns 0; an 11-byte one passes the limit and is trimmed to
    // 10.
    while (content.bytes.size() <= limit) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            content.state = FileReadState::Unusable;
            break;
        }
        if (got == 0)
            break;
        content.bytes.append(chunk, qsizetype(got));
    }
    ::close(fd);
    if (content.state == FileReadState::Whole && content.bytes.size() > limit) {
        content.bytes.truncate(limit);
        content.state = FileReadState::Cut;
    }
    return content;
}

} // namespace tintora
