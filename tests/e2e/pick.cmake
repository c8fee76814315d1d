# Picking from the screen, end to end. The desktop portal's half runs
# against a fake portal of the tests on a private session bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
add_executable(e2e_fake_portal ${TESTS_DIR}/e2e/fake_portal.cpp)
target_link_libraries(e2e_fake_portal PRIVATE Qt6::DBus)
add_executable(e2e_portal_probe ${TESTS_DIR}/e2e/portal_probe.cpp)
target_link_libraries(e2e_portal_probe PRIVATE tintora_windowing)
add_dependencies(e2e_portal_probe tintora_portal)
tintora_add_e2e(e2e_pick_portal pick_portal.sh)
set_property(TEST e2e_pick_portal APPEND PROPERTY ENVIRONMENT
             "FAKE_PORTAL_BIN=$<TARGET_FILE:e2e_fake_portal>"
             "PORTAL_PROBE_BIN=$<TARGET_FILE:e2e_portal_probe>"
             "PORTAL_MODULE=$<TARGET_FILE:tintora_portal>")

# The X11 loupe: a screen of known pixels, another program's grabs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PICK_XCB REQUIRED IMPORTED_TARGET xcb xcb-xfixes)
add_executable(e2e_pick_pattern ${TESTS_DIR}/e2e/pick_pattern.cpp)
target_link_libraries(e2e_pick_pattern PRIVATE PkgConfig::PICK_XCB)
add_executable(e2e_pick_grabber ${TESTS_DIR}/e2e/pick_grabber.cpp)
target_link_libraries(e2e_pick_grabber PRIVATE PkgConfig::PICK_XCB)
tintora_add_e2e(e2e_pick_screen pick_screen.sh)
set_property(TEST e2e_pick_screen APPEND PROPERTY ENVIRONMENT
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
tintora_add_e2e(e2e_pick_grab pick_grab.sh)
set_property(TEST e2e_pick_grab APPEND PROPERTY ENVIRONMENT
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
tintora_add_e2e(e2e_pick_monitors pick_monitors.sh)
set_property(TEST e2e_pick_monitors APPEND PROPERTY ENVIRONMENT
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
tintora_add_e2e(e2e_pick_menu pick_menu.sh)
set_property(TEST e2e_pick_menu APPEND PROPERTY ENVIRONMENT
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
