# Window behaviour on other displays, scales and window-manager frames.
tintora_add_e2e(e2e_depth16 depth16.sh)
# The display properties dialog's facts on a real display, through a probe
# that builds the dialog alone.
add_executable(display_probe ${TESTS_DIR}/e2e/display_probe.cpp)
target_link_libraries(display_probe PRIVATE tintora_dialogs)
tintora_add_e2e(e2e_display_properties display_properties.sh)
set_property(TEST e2e_display_properties APPEND PROPERTY ENVIRONMENT "DISPLAY_PROBE=$<TARGET_FILE:display_probe>")
tintora_add_e2e(e2e_centring centring.sh)
tintora_add_e2e(e2e_scale_restart scale_restart.sh)
tintora_add_e2e(e2e_ramp ramp.sh)
# What the program says where the window manager cannot keep it on top.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WM_ANNOUNCE_XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(e2e_wm_announce ${TESTS_DIR}/e2e/wm_announce.cpp)
target_link_libraries(e2e_wm_announce PRIVATE PkgConfig::WM_ANNOUNCE_XCB)
tintora_add_e2e(e2e_desktop_shortfall desktop_shortfall.sh)
set_property(TEST e2e_desktop_shortfall APPEND PROPERTY ENVIRONMENT "WM_ANNOUNCE_BIN=$<TARGET_FILE:e2e_wm_announce>")
