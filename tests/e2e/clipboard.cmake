# The clipboard export as other X11 programs see it, through a small probe
# program instead of the whole application.
add_executable(clipboard_probe ${TESTS_DIR}/e2e/clipboard_probe.cpp)
target_link_libraries(clipboard_probe PRIVATE tintora_clipboard)
tintora_add_e2e(e2e_clipboard_xcb clipboard_xcb.sh)
set_property(TEST e2e_clipboard_xcb APPEND PROPERTY ENVIRONMENT "CLIPBOARD_PROBE=$<TARGET_FILE:clipboard_probe>")
