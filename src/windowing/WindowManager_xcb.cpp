#include "windowing/WindowManager_xcb.h"

#include "windowing/X11Connection_xcb.h"

#include <QDeadlineTimer>
#include <QIcon>
#include <QPixmap>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace tintora::xcb
{

namespace
{

// The four cardinals of _NET_FRAME_EXTENTS (left, right, top, bottom), when set.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents,
                                         qreal ratio)
{
    xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QMargins> margins;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The window manager counts device pixels; widgets count logical ones.
        auto logical = [ratio](uint32_t device) { return int(std::lround(device / ratio)); };
        margins = QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    }
    free(reply);
    return margins;
}

xcb_atom_t AtomReply(xcb_connection_t *c, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

bool Connected()
{
    return X11Connection() != nullptr;
}

QList<QByteArray> AnnouncedOf(const QList<QByteArray> &names)
{
    xcb_connection_t *c = X11Connection();
    if (!c)
        return {};
    // Every atom in one round trip, the property in a second.
    QList<xcb_intern_atom_cookie_t> cookies;
    for (const QByteArray &name : names)
        cookies.append(xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()));
    const xcb_atom_t supported = InternAtom(c, "_NET_SUPPORTED");
    QList<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : cookies)
        atoms.append(AtomReply(c, cookie));
    if (supported == XCB_ATOM_NONE)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Window managers announce a few dozen atoms; 4096 leaves room for any.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    if (!reply)
        return {};
    QList<QByteArray> announced;
    if (reply->format == 32) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (atoms[i] != XCB_ATOM_NONE && std::find(values, values + count, atoms[i]) != values + count)
                announced.append(names[i]);
        }
    }
    free(reply);
    return announced;
}

class FrameExtentsQuestion
{
  public:
    xcb_connection_t *connection = nullptr;
    // A window whose native window does not exist yet is not given one here:
    // that would change how its first move is taken. A hidden probe of the
    // same kind stands in for it.
    std::unique_ptr<QWindow> probe;
    xcb_window_t window = 0;
    xcb_atom_t extents = XCB_ATOM_NONE;
    qreal ratio = 1.0;
    std::optional<QMargins> known;
    QDeadlineTimer deadline;
};

void FrameExtentsQuestionDeleter::operator()(FrameExtentsQuestion *question) const
{
    delete question;
}

PendingFrameExtents FrameExtentsAsk(QWidget *window, qreal ratio)
{
    xcb_connection_t *c = X11Connection();
    if (!c || !window)
        return nullptr;
    PendingFrameExtents question(new FrameExtentsQuestion);
    question->connection = c;
    question->ratio = ratio;
    // Both atoms in one round trip.
    static constexpr char kExtents[] = "_NET_FRAME_EXTENTS";
    static constexpr char kRequest[] = "_NET_REQUEST_FRAME_EXTENTS";
    const xcb_intern_atom_cookie_t extentsCookie = xcb_intern_atom(c, 0, sizeof kExtents - 1, kExtents);
    const xcb_intern_atom_cookie_t requestCookie = xcb_intern_atom(c, 0, sizeof kRequest - 1, kRequest);
    question->extents = AtomReply(c, extentsCookie);
    const xcb_atom_t request = AtomReply(c, requestCookie);
    if (window->testAttribute(Qt::WA_WState_Created)) {
        question->window = xcb_window_t(window->winId());
        question->known = ReadFrameExtents(c, question->window, question->extents, ratio);
        if (question->known)
            return question;
    } else {
        // The same flags and size hints: a fixed window gets the frame of a
        // fixed one. A fresh probe has no frame yet, so there is nothing to
        // read before asking. It would carry the application's icon, which is no part of
        // its frame and costs a conversion of every size: one pixel will do.
        question->probe = std::make_unique<QWindow>();
        question->probe->setFlags(window->windowFlags());
        question->probe->resize(window->size());
        question->probe->setMinimumSize(window->minimumSize());
        question->probe->setMaximumSize(window->maximumSize());
        QPixmap dot(1, 1);
        dot.fill(Qt::transparent);
        question->probe->setIcon(QIcon(dot));
        question->probe->create();
        question->window = xcb_window_t(question->probe->winId());
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = question->window;
    event.type = request;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    // Where the window manager supports the request at all, its answer comes
    // within a few milliseconds.
    question->deadline = QDeadlineTimer(40);
    return question;
}

QMargins FrameExtentsAnswer(PendingFrameExtents question)
{
    if (!question)
        return {};
    if (question->known)
        return *question->known;
    // The answer is a property the window manager sets. Each look is a round
    // trip; a short pause between looks leaves the window manager the CPU.
    for (;;) {
        if (auto known =
                ReadFrameExtents(question->connection, question->window, question->extents, question->ratio))
            return *known;
        if (question->deadline.hasExpired())
            return {};
        QThread::usleep(200);
    }
}

void RequestActivation(QWindow *window)
{
    xcb_connection_t *c = X11Connection();
    if (!c || !window)
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = InternAtom(c, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

} // namespace tintora::xcb
