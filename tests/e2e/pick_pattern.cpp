// Fills the root window's background with a picture in which every device
// pixel has a colour of its own, so that a picked colour tells exactly which
// pixel was taken:
//   red   = x mod 256, green = y mod 256 (gradients, repeating every 256),
//   blue  = 128 on every other pixel (a one-pixel checkerboard)
//         + 8 x (x div 256) + (y div 256) (a band for each 256 x 256 tile).
// Runs until it is ended; the background stays as long as it runs.
//
//   pick_pattern          prints "ready" once the screen shows the picture
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{

uint32_t PatternPixel(int x, int y)
{
    const uint32_t r = uint32_t(x) & 0xFF, g = uint32_t(y) & 0xFF;
    const uint32_t b =
        (uint32_t((x + y) & 1) << 7) | ((uint32_t(x >> 8) & 0xF) << 3) | (uint32_t(y >> 8) & 0x7);
    return (r << 16) | (g << 8) | b;
}

volatile std::sig_atomic_t g_stop = 0;

} // namespace

int main()
{
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "pick_pattern: cannot connect to the X server\n");
        return 1;
    }
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        std::fprintf(stderr, "pick_pattern: needs a 24-bit screen with LSB-first images\n");
        return 1;
    }
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, uint16_t(w), uint16_t(h));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Strips small enough for any request size.
    const int rows = 32;
    std::vector<uint32_t> strip(size_t(w) * rows);
    for (int y0 = 0; y0 < h; y0 += rows) {
        const int n = y0 + rows <= h ? rows : h - y0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < w; ++x)
                strip[size_t(y) * size_t(w) + size_t(x)] = PatternPixel(x, y0 + y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(w), uint16_t(n), 0, int16_t(y0), 0,
                      screen->root_depth, uint32_t(size_t(w) * size_t(n) * 4),
                      reinterpret_cast<const uint8_t *>(strip.data()));
    }
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);
    while (!g_stop && !xcb_connection_has_error(c))
        pause();
    xcb_disconnect(c);
    return 0;
}
