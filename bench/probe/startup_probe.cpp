// Starts a program and times its first window as the X server sees it.
//
//   tintora_startup_probe [--settle-ms N] [--poll-us N] [--timeout-s N] [--frames-dir DIR]
//                         [--pid N] [--name TITLE] -- program [args...]
//
// --pid watches for a window of that process instead of the child's (a
// window that a running instance shows for the child, such as its loupe);
// --name for one with that title only.
// From just before the fork it polls the server every --poll-us for a viewable
// top-level window whose _NET_WM_PID is the child's, then grabs that window's
// whole image on every poll and keeps each distinct frame. Once the picture
// has not changed for --settle-ms, the last frame is the finished window, and
// "painted" is the time of the first frame that already showed it (up to
// kTolerance of its pixels, for a caret or a hover highlight). Resident memory
// is sampled on every poll; the figure given is the first sample taken
// --settle-ms after "painted". The child is then ended with SIGTERM.
//
// Prints one line of key=value pairs on stdout; times in milliseconds since
// the fork, and the fork's own time (t0_ns, CLOCK_MONOTONIC) to set the
// program's start-up marks against. --frames-dir keeps every distinct frame
// there as a PPM picture, named by its time. Exit status 0 when every figure
// was found.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tintora
{

namespace
{

using Clock = std::chrono::steady_clock;
constexpr double kTolerance = 0.005;

struct Frame {
    double ms = 0;
    std::vector<uint32_t> pixels;
};

struct RssSample {
    double ms = 0;
    long kb = 0;
};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> Own(T *p)
{
    return Reply<T>(p, &std::free);
}

double Since(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    auto reply =
        Own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<uint32_t> WindowPid(xcb_connection_t *c, xcb_window_t w, xcb_atom_t pidAtom)
{
    auto reply =
        Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<uint32_t *>(xcb_get_property_value(reply.get()));
}

// The window's title, _NET_WM_NAME or else WM_NAME, in whatever type.
std::string WindowName(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netName)
{
    for (const xcb_atom_t atom : {netName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        auto reply = Own(xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               size_t(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

bool Viewable(xcb_connection_t *c, xcb_window_t w)
{
    auto reply = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE &&
           reply->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

// The window manager puts each client into a frame or two; three levels
// below the root reach every client window.
struct Wanted {
    uint32_t pid = 0;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
    xcb_atom_t nameAtom = XCB_ATOM_NONE;
    std::string name; // empty: any
};

xcb_window_t FindWindow(xcb_connection_t *c, xcb_window_t parent, const Wanted &wanted, int depth)
{
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr));
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        const std::optional<uint32_t> owner = WindowPid(c, children[i], wanted.pidAtom);
        if (owner && *owner == wanted.pid && Viewable(c, children[i]) &&
            (wanted.name.empty() || WindowName(c, children[i], wanted.nameAtom) == wanted.name))
            return children[i];
        if (depth > 1) {
            const xcb_window_t found = FindWindow(c, children[i], wanted, depth - 1);
            if (found != XCB_WINDOW_NONE)
                return found;
        }
    }
    return XCB_WINDOW_NONE;
}

std::optional<std::vector<uint32_t>> Grab(xcb_connection_t *c, xcb_window_t w, uint16_t width,
                                          uint16_t height)
{
    xcb_generic_error_t *error = nullptr;
    auto reply = Own(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width, height, ~0u), &error));
    std::free(error);
    if (!reply)
        return std::nullopt;
    const size_t bytes = size_t(xcb_get_image_data_length(reply.get()));
    if (bytes != size_t(width) * height * 4)
        return std::nullopt; // only 24- and 32-bit visuals, as Xvfb -screen ...x24 gives
    std::vector<uint32_t> pixels(size_t(width) * height);
    std::memcpy(pixels.data(), xcb_get_image_data(reply.get()), bytes);
    for (uint32_t &p : pixels)
        p &= 0x00FFFFFFu;
    return pixels;
}

void WritePpm(const std::string &path, const std::vector<uint32_t> &pixels, uint16_t width, uint16_t height)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (uint32_t p : pixels) {
        const char rgb[3] = {char((p >> 16) & 0xFF), char((p >> 8) & 0xFF), char(p & 0xFF)};
        out.write(rgb, 3);
    }
}

size_t Differing(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

int Usage()
{
    std::fprintf(
        stderr,
        "usage: tintora_startup_probe [--settle-ms N] [--poll-us N] [--timeout-s N] [--frames-dir DIR] "
        "[--pid N] [--name TITLE] -- "
        "program [args]\n");
    return 2;
}

int Run(int argc, char **argv)
{
    double settleMs = 1000;
    long pollUs = 2000;
    double timeoutS = 30;
    std::string framesDir;
    long watchedPid = 0;
    std::string watchedName;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--settle-ms")
            settleMs = std::atof(argv[++i]);
        else if (arg == "--poll-us")
            pollUs = std::atol(argv[++i]);
        else if (arg == "--timeout-s")
            timeoutS = std::atof(argv[++i]);
        else if (arg == "--frames-dir")
            framesDir = argv[++i];
        else if (arg == "--pid")
            watchedPid = std::atol(argv[++i]);
        else if (arg == "--name")
            watchedName = argv[++i];
        else
            return Usage();
    }
    if (i >= argc)
        return Usage();

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: cannot connect to the X server\n");
        return 1;
    }
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    const Clock::time_point t0 = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 1;
    }
    if (child == 0) {
        // The program must not outlive a probe that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(argv[i], argv + i);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    const Wanted wanted{uint32_t(watchedPid > 0 ? watchedPid : child), pidAtom, Atom(c, "_NET_WM_NAME"),
                        watchedName};
    xcb_window_t window = XCB_WINDOW_NONE;
    uint16_t width = 0;
    uint16_t height = 0;
    double viewableMs = -1;
    std::vector<Frame> frames;
    std::vector<RssSample> rss;
    bool exitedEarly = false;
    int status = 0;
    for (;;) {
        const double now = Since(t0);
        if (now > timeoutS * 1000)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            exitedEarly = true;
            break;
        }
        if (window == XCB_WINDOW_NONE) {
            window = FindWindow(c, root, wanted, 3);
            if (window != XCB_WINDOW_NONE) {
                viewableMs = Since(t0);
                auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
                if (!geometry) {
                    window = XCB_WINDOW_NONE;
                } else {
                    width = geometry->width;
                    height = geometry->height;
                }
            }
        }
        if (window != XCB_WINDOW_NONE) {
            std::optional<std::vector<uint32_t>> pixels = Grab(c, window, width, height);
            const double at = Since(t0);
            if (pixels && (frames.empty() || *pixels != frames.back().pixels))
                frames.push_back({at, std::move(*pixels)});
            rss.push_back({at, ResidentKb(child)});
            if (!frames.empty() && at - frames.back().ms >= settleMs && at - viewableMs >= settleMs)
                break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pollUs));
    }

    double paintedMs = -1;
    long rssKb = -1;
    if (!frames.empty()) {
        const std::vector<uint32_t> &last = frames.back().pixels;
        const size_t allowed = size_t(double(last.size()) * kTolerance);
        for (const Frame &f : frames)
            if (Differing(f.pixels, last) <= allowed) {
                paintedMs = f.ms;
                break;
            }
        for (const RssSample &s : rss)
            if (s.ms >= paintedMs + settleMs) {
                rssKb = s.kb;
                break;
            }
    }

    if (!exitedEarly) {
        kill(child, SIGTERM);
        const Clock::time_point asked = Clock::now();
        for (;;) {
            if (waitpid(child, &status, WNOHANG) == child)
                break;
            if (Since(asked) > 5000) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (!framesDir.empty())
        for (const Frame &f : frames) {
            char name[32];
            std::snprintf(name, sizeof name, "/%08.1f.ppm", f.ms);
            WritePpm(framesDir + name, f.pixels, width, height);
        }
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    xcb_disconnect(c);

    const long long t0Ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
    std::printf(
        "viewable_ms=%.1f painted_ms=%.1f rss_kb=%ld frames=%zu width=%u height=%u exit=%d t0_ns=%lld%s\n",
        viewableMs, paintedMs, rssKb, frames.size(), unsigned(width), unsigned(height), exitCode, t0Ns,
        exitedEarly ? " early_exit=1" : "");
    return viewableMs >= 0 && paintedMs >= 0 && rssKb > 0 && !exitedEarly ? 0 : 1;
}

} // namespace

} // namespace tintora

int main(int argc, char **argv)
{
    return tintora::Run(argc, argv);
}
