#pragma once

// The plain C face of the portal module (tintora-portal.so), which the
// program loads when a portal pick starts.

#define TINTORA_PORTAL_PICK_SYMBOL "tintora_portal_pick_color"
#define TINTORA_PORTAL_CLOSE_SYMBOL "tintora_portal_close"

// The status a pick ends with.
#define TINTORA_PORTAL_PICKED 0
#define TINTORA_PORTAL_CANCELLED 1
#define TINTORA_PORTAL_FAILED 2
#define TINTORA_PORTAL_NO_BUS 3
#define TINTORA_PORTAL_NO_PORTAL 4
#define TINTORA_PORTAL_TOO_OLD 5

// What a Request's Response carried under "color".
#define TINTORA_PORTAL_COLOR_NONE 0      // no colour at all
#define TINTORA_PORTAL_COLOR_GIVEN 1     // three doubles, as the interface says
#define TINTORA_PORTAL_COLOR_MALFORMED 2 // something else

// How a pick ends for the portal's response code and its colour. 1 is the
// user's cancel; 2 without a colour is one too, the way portal back-ends end
// a pick the user left (xdg-desktop-portal-wlr on Escape). 0 without a
// well-formed colour, 2 with one, and any other code are a failure.
static inline int tintora_portal_response_status(unsigned response, int color)
{
    if (response == 0)
        return color == TINTORA_PORTAL_COLOR_GIVEN ? TINTORA_PORTAL_PICKED : TINTORA_PORTAL_FAILED;
    if (response == 1 || (response == 2 && color == TINTORA_PORTAL_COLOR_NONE))
        return TINTORA_PORTAL_CANCELLED;
    return TINTORA_PORTAL_FAILED;
}

extern "C" {

// Called once per pick, on the thread that started it, with the sRGB
// components as the portal gave them (for PICKED) and the portal's or the
// bus's words (may be empty, never null; for TOO_OLD the version).
typedef void (*TintoraPortalDone)(void *context, int status, double red, double green, double blue,
                                  const char *detail);

// Starts a pick over the window `parentWindow` names in the portal's form
// ("x11:<hex id>"; empty for none). Returns a handle for
// tintora_portal_close, or null when `done` has already been called.
typedef void *(*TintoraPortalPickFn)(void *context, const char *parentWindow, TintoraPortalDone done);

// Abandons a pick whose `done` has not come yet: the portal is asked to close
// its dialog and `done` is never called.
typedef void (*TintoraPortalCloseFn)(void *handle);
}
