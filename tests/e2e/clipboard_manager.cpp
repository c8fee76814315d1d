// A minimal clipboard manager for the end-to-end tests, after the
// freedesktop clipboard-manager convention: it owns CLIPBOARD_MANAGER; when a
// client converts that selection to SAVE_TARGETS it fetches the current
// CLIPBOARD owner's TARGETS, then UTF8_STRING and image/png where offered,
// keeps them, answers the request and takes the CLIPBOARD itself, serving
// what it kept. Prints "ready" once it owns CLIPBOARD_MANAGER and
// "saved <n> targets" after each completed save; runs until killed.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

xcb_connection_t *conn = nullptr;
// The one window behind everything: it owns both selections, receives converted data in atomData
// and yields timestamps through atomTimestamp.
xcb_window_t win = XCB_NONE;
// Events that waitFor() read but did not want, oldest first. The queue owns them until main()
// takes them out, handles them and frees them.
std::deque<xcb_generic_event_t *> pending;

xcb_atom_t atomClipboardManager, atomClipboard, atomSaveTargets, atomTargets, atomUtf8, atomPng, atomIncr,
    atomNull, atomData, atomTimestamp;

// One property value as the server delivered it: format is the item size in bits (8, 16 or 32),
// and data holds the raw bytes whatever that size is.
struct Stored {
    xcb_atom_t type = XCB_NONE;
    uint8_t format = 8;
    std::vector<uint8_t> data;
};
// What the last save kept, by target. It is emptied at the start of each save.
std::map<xcb_atom_t, Stored> store;
bool ownClipboard = false;
// When the CLIPBOARD was taken; serve() refuses requests dated earlier.
xcb_timestamp_t clipboardTime = XCB_CURRENT_TIME;

// Creates the atom if the server does not know it yet. A failure ends the program, so the atoms
// can be used later without checks.
xcb_atom_t intern(const char *name)
{
    auto *reply = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, std::strlen(name), name), nullptr);
    if (!reply) {
        std::fprintf(stderr, "cannot intern %s\n", name);
        std::exit(1);
    }
    xcb_atom_t a = reply->atom;
    std::free(reply);
    return a;
}

uint8_t kind(const xcb_generic_event_t *e)
{
    // The top bit marks events sent by another client with SendEvent, as selection owners do for
    // SelectionNotify: 0x9f becomes 0x1f, which is 31 or XCB_SELECTION_NOTIFY.
    return e->response_type & 0x7f;
}

// The next event that matches, within timeoutMs; others wait in `pending`.
xcb_generic_event_t *waitFor(const std::function<bool(xcb_generic_event_t *)> &match, int timeoutMs)
{
    // The end is fixed once, so a stream of unrelated events cannot stretch the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Empties the xcb queue before poll(), which watches only the socket and would sleep past
        // events already read from it. A matching event passes to the caller, who must free it;
        // events already in pending are not looked at again.
        while (auto *e = xcb_poll_for_event(conn)) {
            if (match(e))
                return e;
            pending.push_back(e);
        }
        // xcb_poll_for_event returns null both for no event and for a broken connection, so the
        // two are told apart here.
        if (xcb_connection_has_error(conn)) {
            std::fprintf(stderr, "the X connection broke\n");
            std::exit(1);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        if (left <= 0)
            return nullptr;
        pollfd pfd{xcb_get_file_descriptor(conn), POLLIN, 0};
        // The result is not needed: after data, a timeout or an interruption the loop looks for
        // events again and works out the time left.
        poll(&pfd, 1, static_cast<int>(left));
    }
}

// A server timestamp: the time of a property change on our own window.
xcb_timestamp_t serverTime()
{
    // Appending zero items leaves the property empty but still makes the server send a
    // PropertyNotify with its current time. This relies on the property change mask that main()
    // sets on the window.
    xcb_change_property(conn, XCB_PROP_MODE_APPEND, win, atomTimestamp, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(conn);
    auto *e = waitFor(
        [](xcb_generic_event_t *ev) {
            return kind(ev) == XCB_PROPERTY_NOTIFY &&
                   reinterpret_cast<xcb_property_notify_event_t *>(ev)->atom == atomTimestamp;
        },
        5000);
    if (!e) {
        std::fprintf(stderr, "no timestamp from the server\n");
        std::exit(1);
    }
    xcb_timestamp_t t = reinterpret_cast<xcb_property_notify_event_t *>(e)->time;
    std::free(e);
    return t;
}

bool readProperty(Stored &out)
{
    // The 1 deletes the property once it is read, which in an incremental transfer also tells the
    // owner to send the next chunk. The length counts 4-byte units, so the limit is just under 2
    // GiB.
    auto *reply = xcb_get_property_reply(
        conn, xcb_get_property(conn, 1, win, atomData, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff), nullptr);
    if (!reply)
        return false;
    out.type = reply->type;
    out.format = reply->format;
    const auto *bytes = static_cast<const uint8_t *>(xcb_get_property_value(reply));
    out.data.assign(bytes, bytes + xcb_get_property_value_length(reply));
    std::free(reply);
    // A property that does not exist is reported with type None.
    return out.type != XCB_NONE;
}

// Converts CLIPBOARD to target into our property and reads it, INCR included.
bool fetch(xcb_atom_t target, xcb_timestamp_t time, Stored &out)
{
    // Clears what an earlier, abandoned fetch may have left, so that it cannot be taken for the
    // new answer.
    xcb_delete_property(conn, win, atomData);
    xcb_convert_selection(conn, win, atomClipboard, target, atomData, time);
    xcb_flush(conn);
    auto *e = waitFor(
        [](xcb_generic_event_t *ev) {
            return kind(ev) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t *>(ev)->selection == atomClipboard;
        },
        2000);
    if (!e)
        return false;
    // An owner that cannot convert to the target answers with property None.
    const bool ok = reinterpret_cast<xcb_selection_notify_event_t *>(e)->property != XCB_NONE;
    std::free(e);
    if (!ok || !readProperty(out))
        return false;
    if (out.type != atomIncr)
        return true;
    // Incremental transfer: the deletion above asked for the first chunk;
    // each new value is a chunk, an empty one ends it.
    Stored whole;
    for (;;) {
        // The notice for the INCR property itself came before the SelectionNotify, so the wait
        // above has already moved it to pending and it is not mistaken for the first chunk. The 2
        // seconds apply to each chunk, not to the whole transfer.
        auto *n = waitFor(
            [](xcb_generic_event_t *ev) {
                auto *p = reinterpret_cast<xcb_property_notify_event_t *>(ev);
                return kind(ev) == XCB_PROPERTY_NOTIFY && p->window == win && p->atom == atomData &&
                       p->state == XCB_PROPERTY_NEW_VALUE;
            },
            2000);
        if (!n)
            return false;
        std::free(n);
        Stored chunk;
        if (!readProperty(chunk))
            return false;
        if (chunk.data.empty())
            break;
        whole.type = chunk.type;
        whole.format = chunk.format;
        whole.data.insert(whole.data.end(), chunk.data.begin(), chunk.data.end());
    }
    // Replaces the INCR announcement that out held until now. On the failure paths above the
    // chunks gathered so far are dropped.
    out = whole;
    return true;
}

void notify(xcb_window_t requestor, xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
            xcb_timestamp_t time)
{
    xcb_selection_notify_event_t ev{};
    ev.response_type = XCB_SELECTION_NOTIFY;
    ev.time = time;
    ev.requestor = requestor;
    ev.selection = selection;
    ev.target = target;
    ev.property = property;
    // With an empty event mask the server delivers the event to the client that created the
    // requestor window. A property of None in it means the request was refused.
    xcb_send_event(conn, 0, requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(conn);
}

std::string atomName(xcb_atom_t a)
{
    if (a == XCB_NONE)
        return "None";
    auto *reply = xcb_get_atom_name_reply(conn, xcb_get_atom_name(conn, a), nullptr);
    if (!reply)
        return "?";
    // The name in the reply has no closing null, so its length has to be passed.
    std::string name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
    return name;
}

void save(const xcb_selection_request_event_t *req)
{
    // Older clients may leave the property as None; the target atom then serves as the property
    // name.
    const xcb_atom_t property = req->property != XCB_NONE ? req->property : req->target;
    std::fprintf(stderr, "save request from window 0x%x into %s at %u\n", req->requestor,
                 atomName(req->property).c_str(), req->time);
    store.clear();
    Stored targets;
    // TARGETS must be a list of 32-bit atoms, so with any other format the bytes below could not
    // be read as such.
    bool ok = fetch(atomTargets, req->time, targets) && targets.format == 32;
    if (ok) {
        const auto *atoms = reinterpret_cast<const xcb_atom_t *>(targets.data.data());
        // For example, 20 bytes are 5 atoms.
        const size_t count = targets.data.size() / sizeof(xcb_atom_t);
        std::string offered;
        for (size_t i = 0; i < count; ++i)
            offered += " " + atomName(atoms[i]);
        std::fprintf(stderr, "offered:%s\n", offered.c_str());
        for (size_t i = 0; i < count; ++i) {
            if (atoms[i] != atomUtf8 && atoms[i] != atomPng)
                continue;
            Stored value;
            // A target that fails is left out and the save goes on, so the count printed below may
            // be smaller than the number of wanted targets offered.
            if (fetch(atoms[i], req->time, value))
                store[atoms[i]] = value;
        }
    }
    // The answer is sent only after all fetches, because the client may exit as soon as it has it
    // and its data would go with it.
    if (ok) {
        // A side-effect target: an empty property of type NULL, then the reply.
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, req->requestor, property, atomNull, 32, 0, nullptr);
        notify(req->requestor, req->selection, req->target, property, req->time);
    } else {
        notify(req->requestor, req->selection, req->target, XCB_NONE, req->time);
        std::printf("save failed\n");
        std::fflush(stdout);
        return;
    }
    std::printf("saved %zu targets\n", store.size());
    std::fflush(stdout);
    // With nothing kept, the CLIPBOARD stays with its present owner.
    if (store.empty())
        return;
    // A fresh time is used because the server ignores a claim dated before the selection's last
    // change of owner.
    clipboardTime = serverTime();
    xcb_set_selection_owner(conn, win, atomClipboard, clipboardTime);
    // Setting the owner gives no reply, so asking who owns the selection is the way to learn
    // whether the claim took effect.
    auto *owner = xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atomClipboard), nullptr);
    ownClipboard = owner && owner->owner == win;
    std::free(owner);
    std::fprintf(stderr, ownClipboard ? "took the clipboard\n" : "could not take the clipboard\n");
}

void serve(const xcb_selection_request_event_t *req)
{
    const xcb_atom_t property = req->property != XCB_NONE ? req->property : req->target;
    bool ok = false;
    // A request dated before we took the CLIPBOARD was meant for the previous owner: taken at
    // 5000, one from 4900 is refused. XCB_CURRENT_TIME carries no date and is accepted.
    if (ownClipboard && (req->time == XCB_CURRENT_TIME || req->time >= clipboardTime)) {
        if (req->target == atomTargets) {
            // TARGETS lists itself too, so with text and an image kept the reply has three atoms.
            std::vector<xcb_atom_t> list{atomTargets};
            for (const auto &entry : store)
                list.push_back(entry.first);
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, req->requestor, property, XCB_ATOM_ATOM, 32,
                                list.size(), list.data());
            ok = true;
        } else if (auto it = store.find(req->target); it != store.end()) {
            const Stored &s = it->second;
            // The server wants a count of items, not bytes: 12 bytes of format 32 have unit 4 and
            // make 3 items. A format below 8 gives unit 1, which avoids dividing by zero.
            const unsigned unit = s.format / 8 ? s.format / 8 : 1;
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, req->requestor, property, s.type, s.format,
                                s.data.size() / unit, s.data.data());
            ok = true;
        }
    }
    // Sent after the property is written, since the requestor reads it as soon as the notice
    // arrives.
    notify(req->requestor, req->selection, req->target, ok ? property : XCB_NONE, req->time);
}

// Does not free the event; main() does that after each call. Types without a case, such as
// leftover PropertyNotify events, are dropped.
void handle(xcb_generic_event_t *e)
{
    switch (kind(e)) {
    case XCB_SELECTION_REQUEST: {
        auto *req = reinterpret_cast<xcb_selection_request_event_t *>(e);
        if (req->selection == atomClipboardManager && req->target == atomSaveTargets)
            save(req);
        else if (req->selection == atomClipboard)
            serve(req);
        else
            notify(req->requestor, req->selection, req->target, XCB_NONE, req->time);
        break;
    }
    case XCB_SELECTION_CLEAR: {
        auto *clear = reinterpret_cast<xcb_selection_clear_event_t *>(e);
        if (clear->selection == atomClipboard) {
            // The stored data stays, but serve() refuses to hand it out from now on.
            ownClipboard = false;
        } else if (clear->selection == atomClipboardManager) {
            std::fprintf(stderr, "lost CLIPBOARD_MANAGER\n");
            std::exit(1);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

int main()
{
    conn = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure, so the error state has to be asked for.
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    win = xcb_generate_id(conn);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window is never mapped. Its property change mask is what lets serverTime() and the
    // incremental transfers in fetch() see their events.
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, win, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    atomClipboardManager = intern("CLIPBOARD_MANAGER");
    atomClipboard = intern("CLIPBOARD");
    atomSaveTargets = intern("SAVE_TARGETS");
    atomTargets = intern("TARGETS");
    atomUtf8 = intern("UTF8_STRING");
    atomPng = intern("image/png");
    atomIncr = intern("INCR");
    atomNull = intern("NULL");
    atomData = intern("E2E_CLIPBOARD_MANAGER_DATA");
    atomTimestamp = intern("E2E_CLIPBOARD_MANAGER_TIME");

    // serverTime() needs the window and atomTimestamp, so the claim can only come after both
    // exist.
    xcb_set_selection_owner(conn, win, atomClipboardManager, serverTime());
    auto *owner =
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atomClipboardManager), nullptr);
    const bool owns = owner && owner->owner == win;
    std::free(owner);
    if (!owns) {
        std::fprintf(stderr, "another program owns CLIPBOARD_MANAGER\n");
        return 1;
    }
    std::printf("ready\n");
    // Output to a pipe is buffered in full, so without the flush a waiting test would not see the
    // line.
    std::fflush(stdout);

    for (;;) {
        xcb_generic_event_t *e = nullptr;
        // Events set aside during a save are older than those still on the connection, so they go
        // first to keep the order of arrival.
        if (!pending.empty()) {
            e = pending.front();
            pending.pop_front();
        } else {
            e = xcb_wait_for_event(conn);
        }
        if (!e) {
            std::fprintf(stderr, "the X connection ended\n");
            return 1;
        }
        handle(e);
        std::free(e);
    }
}
