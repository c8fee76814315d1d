#include "os/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tintora
{

namespace
{

int g_pipe[2] = {-1, -1};
// Set from the first signal until the event loop has taken the wake-up.
std::atomic<bool> g_pending{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void Forward(int)
{
    // One wake-up stands for any number of signals, and the write never
    // waits: a burst can neither fill the socket nor block in here.
    const int saved = errno;
    if (!g_pending.exchange(true)) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::send(g_pipe[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    errno = saved;
}

} // namespace

void OnTerminationSignal(std::function<void()> handler)
{
    if (g_pipe[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    // Goes down with the application object. The handler stays installed and
    // the socket open until the process ends, so that a late signal finds
    // somewhere to write and never interrupts the orderly exit under way.
    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [handler = std::move(handler)] {
        char buffer[16];
        while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
        }
        // Signals from here on ask again; those before are answered below.
        g_pending.store(false);
        handler();
    });
    struct sigaction action {
    };
    action.sa_handler = Forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
}

} // namespace tintora
