/*
 * Reads a file into memory up to a limit and reports how that went, along with the file's identity
 * and ownership. Content and facts come from one descriptor, so they describe the same file.
 */
#include "os/RegularFileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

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
        content.state = errno == ENOENT ? FileReadState::Missing : FileReadState::Unusable;
        return content;
    }
    struct stat st = {};
    // Checks the opened file rather than its name, which could point elsewhere by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        content.state = FileReadState::Unusable;
        return content;
    }
    content.facts = {st.st_dev, st.st_ino, st.st_mode, st.st_uid, st.st_gid, st.st_nlink};
    content.state = FileReadState::Whole;
    content.bytes.reserve(qsizetype(std::clamp<qint64>(st.st_size, 0, limit) + 1));
    char chunk[65536];
    // Reading goes on until the limit is exceeded, to tell a full fit from a cut. With a limit of
    // 10, a 10-byte file needs another read returning 0 and stays Whole; a 25-byte one is
    // truncated to 10 and marked Cut.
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
