// The pick's grab on X11, on a connection of its own: the grab, its cursor
// and its events belong to that connection alone, so nothing the toolkit
// does with its own pointer grabs (a closing menu, for one) can end ours,
// and closing the connection gives everything back even if we do not.
#include "windowing/PointerGrab.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace tintora
{

namespace
{

// Replies and events from xcb are allocated with malloc, so they must go back through free, not
// delete. Reply<T> below does that on every return path.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The crosshair of the standard cursor font, and its mask.
constexpr uint16_t kCrosshairGlyph = 34;

// The pause between two attempts. With a patience of 100 ms the attempts come at about 0, 20, 40,
// 60, 80 and 100 ms.
constexpr int kRetryMs = 20;

class XcbPointerGrab final : public PointerGrab
{
  public:
    XcbPointerGrab() = default;
    // The class is final, so this virtual call from the destructor runs the release() below.
    ~XcbPointerGrab() override { release(); }

    void begin(int patienceMs) override;
    void release() override;
    QPoint position() override;
    void moveTo(QPoint position) override;

  private:
    bool connect();
    // Empty when both are held, otherwise what another program holds.
    QString attempt();
    void retry();
    void readEvents();
    void dispatch(const xcb_generic_event_t *event);
    quint32 keysym(xcb_keycode_t code) const;

    // Set from connect() to release(). While it is set, a grab is being tried or held, and begin()
    // does nothing.
    xcb_connection_t *c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_cursor_t cursor_ = 0;
    bool pointerHeld_ = false;
    bool keyboardHeld_ = false;
    // True only while both halves are held and grabbed() is due or sent. Until then dispatch()
    // drops events and moveTo() does nothing.
    bool active_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer retryTimer_;
    QDeadlineTimer deadline_;
    xcb_keycode_t minKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
    // A flat table with keysymsPerKeycode_ entries for each key code, starting at minKeycode_.
    std::vector<xcb_keysym_t> keysyms_;
};

bool XcbPointerGrab::connect()
{
    int screenNumber = 0;
    c_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c_))
        return false;
    const xcb_setup_t *setup = xcb_get_setup(c_);
    auto roots = xcb_setup_roots_iterator(setup);
    // xcb_connect() takes the screen number from the display name, so ":0.1" gives 1 and the loop
    // steps once to the second screen.
    for (int i = 0; i < screenNumber && roots.rem; ++i)
        xcb_screen_next(&roots);
    if (!roots.data)
        return false;
    root_ = roots.data->root;

    const xcb_font_t font = xcb_generate_id(c_);
    xcb_open_font(c_, font, 6, "cursor");
    cursor_ = xcb_generate_id(c_);
    // The mask is the glyph after the shape, 35 for 34. The three zeros make the cross black and
    // the three 0xFFFF make its edge white, so it shows on dark and light ground alike.
    xcb_create_glyph_cursor(c_, cursor_, font, font, kCrosshairGlyph, kCrosshairGlyph + 1, 0, 0, 0, 0xFFFF,
                            0xFFFF, 0xFFFF);
    // The cursor lives on without the font, so the font can be closed at once.
    xcb_close_font(c_, font);

    minKeycode_ = setup->min_keycode;
    // Key codes run from 8 to 255 in the X protocol, so the count is at most 248 and fits the
    // request's single byte.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, minKeycode_, uint8_t(count)), nullptr));
    if (map) {
        keysymsPerKeycode_ = map->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
        keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }

    // Hands the connection's socket to Qt's event loop: readEvents() runs whenever the server has
    // sent something.
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void XcbPointerGrab::begin(int patienceMs)
{
    // A second begin() during a grab or its retries is ignored and sends no signal of its own.
    if (active_ || c_)
        return;
    if (!connect()) {
        // xcb returns a connection object even when connecting failed, and it still has to be
        // disconnected. release() does so, and leaves the object ready for another begin().
        release();
        emit refused(QStringLiteral("Tintora cannot reach the X server to pick a color from the screen."));
        return;
    }
    deadline_ = QDeadlineTimer(patienceMs);
    retryTimer_.setInterval(kRetryMs);
    QObject::connect(&retryTimer_, &QTimer::timeout, this, [this] { retry(); });
    retry();
}

void XcbPointerGrab::retry()
{
    const QString holder = attempt();
    if (holder.isEmpty()) {
        retryTimer_.stop();
        // Set before grabbed() goes out, so that a slot can call moveTo() at once.
        active_ = true;
        emit grabbed(position());
        return;
    }
    // Checked after the attempt, so even a patience of 0 gets one try.
    if (deadline_.hasExpired()) {
        retryTimer_.stop();
        // Done before refused(), so a slot finds the connection closed and may call begin() again.
        release();
        emit refused(
            QStringLiteral("Another program holds %1, so Tintora cannot pick a color from the screen "
                           "now. Close that program's menu or dialog, then try again.")
                .arg(holder));
        return;
    }
    if (!retryTimer_.isActive())
        retryTimer_.start();
}

QString XcbPointerGrab::attempt()
{
    const uint16_t events =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    // The 0 is owner_events: events are reported against the root window alone. Async modes keep
    // the server's event processing running during the grab. A missing reply counts as not held.
    Reply<xcb_grab_pointer_reply_t> pointer(
        xcb_grab_pointer_reply(c_,
                               xcb_grab_pointer(c_, 0, root_, events, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor_, XCB_CURRENT_TIME),
                               nullptr));
    pointerHeld_ = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    if (!pointerHeld_)
        return QStringLiteral("the mouse");
    Reply<xcb_grab_keyboard_reply_t> keyboard(xcb_grab_keyboard_reply(
        c_, xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    keyboardHeld_ = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    if (keyboardHeld_)
        return QString();
    // Never half a grab: the pointer goes back until both can be had.
    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    // Nothing waits for a reply here, so without the flush the ungrab could stay in xcb's buffer
    // until the next attempt.
    xcb_flush(c_);
    pointerHeld_ = false;
    return QStringLiteral("the keyboard");
}

// Works from every state, including a connection that failed or was never opened, and does nothing
// harmful when called twice, since each field it tests is reset at the end.
void XcbPointerGrab::release()
{
    retryTimer_.stop();
    // The notifier goes before the disconnect, which closes the descriptor it watches.
    notifier_.reset();
    if (c_) {
        // On a broken connection there is no one to ask, so only the local side is cleaned up.
        if (!xcb_connection_has_error(c_)) {
            if (keyboardHeld_)
                xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
            if (pointerHeld_)
                xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
            if (cursor_)
                xcb_free_cursor(c_, cursor_);
            // A round trip: the server has let go before anyone is told.
            free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
        }
        xcb_disconnect(c_);
    }
    c_ = nullptr;
    cursor_ = 0;
    pointerHeld_ = keyboardHeld_ = active_ = false;
}

// Waits for the server's answer. While it waits, xcb may take events off the socket into its own
// queue, where the notifier no longer sees them, hence the extra readEvents() on the next turn.
// Without a connection or a reply the result is (0, 0).
QPoint XcbPointerGrab::position()
{
    if (!c_)
        return QPoint();
    Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr));
    // Replies can bring events along; they are read on the next turn.
    QTimer::singleShot(0, this, [this] { readEvents(); });
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
}

void XcbPointerGrab::moveTo(QPoint position)
{
    if (!active_)
        return;
    // With no source window the pointer moves unconditionally, to a point measured from the root's
    // corner. The server reports a warp as ordinary motion, so moved() follows.
    xcb_warp_pointer(c_, XCB_NONE, root_, 0, 0, 0, 0, int16_t(position.x()), int16_t(position.y()));
    xcb_flush(c_);
}

quint32 XcbPointerGrab::keysym(xcb_keycode_t code) const
{
    // Takes a key's first keysym, the one without modifiers. With a first code of 8 and 7 keysyms
    // per code, code 10 gives index 14. A code below the first wraps to a meaningless index, so it
    // is tested too. Keys outside the table give 0, which PickKeyFromKeysym() turns into None.
    const size_t index = size_t(code - minKeycode_) * size_t(keysymsPerKeycode_);
    return code >= minKeycode_ && index < keysyms_.size() ? keysyms_[index] : 0;
}

void XcbPointerGrab::readEvents()
{
    if (!c_)
        return;
    // Motions pile up faster than a loupe repaints: only the last of a run
    // is passed on, as one move.
    std::optional<QPoint> motion;
    auto flushMotion = [&] {
        if (motion)
            emit moved(*motion);
        motion.reset();
    };
    // Any signal sent from this loop may lead a slot to call release(), so c_ is looked at again
    // before each event.
    while (c_) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(c_));
        if (!event)
            break;
        // The top bit only marks events another client sent, so it is masked off before the type
        // is compared.
        if ((event->response_type & 0x7F) == XCB_MOTION_NOTIFY) {
            const auto *m = reinterpret_cast<const xcb_motion_notify_event_t *>(event.get());
            motion = QPoint(m->root_x, m->root_y);
            continue;
        }
        // Keeps the order of events: motion, motion, press, motion becomes moved() with the second
        // point, pressed(), then moved() with the last.
        flushMotion();
        dispatch(event.get());
    }
    flushMotion();
    // A null event means either an empty queue or a lost connection; this tells them apart. The
    // release comes first, so that slots of broken() find the object idle.
    if (c_ && xcb_connection_has_error(c_)) {
        release();
        emit broken();
    }
}

void XcbPointerGrab::dispatch(const xcb_generic_event_t *event)
{
    // A slot of moved() may have released the grab just before this call.
    if (!active_)
        return;
    switch (event->response_type & 0x7F) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        const auto *b = reinterpret_cast<const xcb_button_press_event_t *>(event);
        const bool press = (event->response_type & 0x7F) == XCB_BUTTON_PRESS;
        const QPoint at(b->root_x, b->root_y);
        // The core protocol reports a wheel notch as a press and release of button 4 (up) or 5
        // (down). Only the press counts, so one notch is one step.
        if (b->detail == 4 || b->detail == 5) {
            if (press)
                emit wheeled(b->detail == 4 ? 1 : -1, (b->state & XCB_MOD_MASK_CONTROL) != 0);
            return;
        }
        const Qt::MouseButton button = b->detail == 1   ? Qt::LeftButton
                                       : b->detail == 2 ? Qt::MiddleButton
                                       : b->detail == 3 ? Qt::RightButton
                                                        : Qt::NoButton;
        // Buttons above 3, such as those of a sideways wheel, are ignored.
        if (button == Qt::NoButton)
            return;
        if (press)
            emit pressed(button, at, (b->state & XCB_MOD_MASK_SHIFT) != 0);
        else
            emit released(button, at);
        return;
    }
    // Key releases are not handled. A key held down repeats as further presses, so a held arrow
    // keeps sending keyPressed().
    case XCB_KEY_PRESS: {
        const auto *k = reinterpret_cast<const xcb_key_press_event_t *>(event);
        const PickKey key = PickKeyFromKeysym(keysym(k->detail));
        if (key != PickKey::None)
            emit keyPressed(key, (k->state & XCB_MOD_MASK_SHIFT) != 0);
        return;
    }
    default:
        return;
    }
}

} // namespace

std::unique_ptr<PointerGrab> CreatePointerGrab()
{
    // Callers must be ready for null. The platform name is known only once the application object
    // exists.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    // Nothing is connected or grabbed until begin().
    return std::make_unique<XcbPointerGrab>();
}

} // namespace tintora
