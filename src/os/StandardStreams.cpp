/*
 * Thin wrappers over POSIX and C stdio calls for descriptors 0 to 2. Two of them change
 * process-wide state, the open descriptors and the SIGPIPE action, and report nothing back. The
 * line reader and the writer go through the buffered stdin and stdout, so input that fgets has
 * read ahead stays there for the next call.
 */
#include "os/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace tintora
{

void ReopenClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one, since those below are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void IgnoreBrokenPipes()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

bool ReadStandardInputLine(QByteArray &line, bool &cut)
{
    line.clear();
    cut = false;
    char buffer[4096];
    bool any = false;
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        any = true;
        const size_t n = std::strlen(buffer);
        const bool complete = n > 0 && buffer[n - 1] == '\n';
        // What still fits below the limit. Sixteen full pieces of 4095 bytes make 65,520, so the
        // next adds at most 16; after that the loop just drains up to the newline.
        const qsizetype keep =
            std::min<qsizetype>(qsizetype(n) - (complete ? 1 : 0), kMaxInputLine - line.size());
        if (keep > 0)
            line.append(buffer, keep);
        if (qsizetype(n) - (complete ? 1 : 0) > keep)
            cut = true;
        if (complete)
            break;
    }
    // A last line without a newline still counts, since something was read before the end.
    if (!any)
        return false;
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool WriteStandardOutput(QByteArrayView bytes, QString &error)
{
    // An empty view may hold no data at all, which fwrite must not be given.
    const size_t written = bytes.isEmpty() ? 0 : std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout);
    if (written == size_t(bytes.size()) && std::fflush(stdout) == 0)
        return true;
    // Taken before any later call can overwrite it.
    const int code = errno;
    error = QString::fromLocal8Bit(std::strerror(code));
    std::clearerr(stdout);
    return false;
}

bool StandardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

} // namespace tintora
