// Hostile neighbours of a running instance, for the end-to-end tests:
//
//   instance_peer hangup <socket>             sends the request and hangs up at once
//   instance_peer send <socket> <bytes>       sends the bytes, then prints what comes back
//                                             until the instance closes ("closed" when
//                                             nothing did); status 3 when it stays open 5 s
//   instance_peer flood <socket> <n> <ms>     opens n connections that never speak,
//                                             holds them for ms, prints how many connected
//   instance_peer signals <pid> <signal> <ms> sends the signal as fast as it can for ms
//                                             or until the process has ended
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

sockaddr_un Address(const char *path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) {
        std::fprintf(stderr, "instance_peer: socket path too long\n");
        std::exit(2);
    }
    std::strcpy(address.sun_path, path);
    return address;
}

// A connection within `ms`, retried while the listener's queue is full.
int Connect(const sockaddr_un &address, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        // A full queue makes connect wait this long before it says so.
        const timeval wait{0, 100 * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return fd;
        const int error = errno;
        ::close(fd);
        if ((error != EAGAIN && error != EINTR) || Clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int Hangup(const char *path)
{
    const int fd = Connect(Address(path), 2000);
    if (fd < 0) {
        std::perror("instance_peer: connect");
        return 1;
    }
    constexpr char request[] = "activate\n";
    if (::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) != ssize_t(sizeof request - 1)) {
        std::perror("instance_peer: send");
        return 1;
    }
    ::close(fd);
    return 0;
}

int Send(const char *path, const std::string &bytes)
{
    const int fd = Connect(Address(path), 2000);
    if (fd < 0) {
        std::perror("instance_peer: connect");
        return 1;
    }
    // The instance may hang up before it has read everything: that is an
    // answer too.
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    std::string reply;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) {
            std::printf("%s\n", reply.empty() ? "open" : reply.c_str());
            return 3;
        }
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        reply.append(buffer, size_t(n));
    }
    ::close(fd);
    if (reply.empty())
        std::printf("closed\n");
    else
        std::fwrite(reply.data(), 1, reply.size(), stdout);
    return 0;
}

int Flood(const char *path, int count, int holdMs)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, rlim_t(count) + 64);
    limit.rlim_max = std::max(limit.rlim_max, limit.rlim_cur);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::perror("instance_peer: setrlimit");
        return 1;
    }
    const sockaddr_un address = Address(path);
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::vector<int> fds;
    for (int i = 0; i < count && Clock::now() < deadline; ++i) {
        const int fd = Connect(address, 500);
        if (fd >= 0)
            fds.push_back(fd);
    }
    std::printf("%zu\n", fds.size());
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    for (int fd : fds)
        ::close(fd);
    return 0;
}

bool Ended(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return true;
    // A zombie still takes signals; it has ended all the same.
    const std::string stat = "/proc/" + std::to_string(pid) + "/stat";
    FILE *file = std::fopen(stat.c_str(), "r");
    if (!file)
        return true;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    const char *close = read ? std::strrchr(line, ')') : nullptr;
    return close && (close[2] == 'Z' || close[2] == 'X');
}

int Signals(pid_t pid, int signal, int ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    long sent = 0;
    while (Clock::now() < deadline) {
        for (int i = 0; i < 200; ++i)
            if (::kill(pid, signal) == 0)
                ++sent;
        if (Ended(pid))
            break;
    }
    std::printf("%ld\n", sent);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "hangup" && argc == 3)
        return Hangup(argv[2]);
    if (mode == "send" && argc == 4)
        return Send(argv[2], argv[3]);
    if (mode == "flood" && argc == 5)
        return Flood(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "signals" && argc == 5)
        return Signals(pid_t(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr,
                 "usage: instance_peer hangup <socket> | send <socket> <bytes> | flood <socket> <n> <ms> | "
                 "signals <pid> <signal> <ms>\n");
    return 2;
}
