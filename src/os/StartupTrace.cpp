#include "os/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace tintora
{

namespace
{

int TraceFile()
{
    static const int fd = [] {
        const char *path = std::getenv("TINTORA_STARTUP_TRACE");
        if (!path || !*path)
            return -1;
        return ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }();
    return fd;
}

} // namespace

void StartupMark(const char *name)
{
    const int fd = TraceFile();
    if (fd < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[128];
    const int n = std::snprintf(line, sizeof line, "%s %lld\n", name,
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // One write per line: with O_APPEND a line lands whole. A trace that
    // cannot be written is the benchmark's loss, not the program's.
    if (n > 0 && size_t(n) < sizeof line) {
        [[maybe_unused]] const ssize_t written = ::write(fd, line, size_t(n));
    }
}

} // namespace tintora
