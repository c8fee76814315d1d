# The clipboard's hand-over at exit to a clipboard manager: a small manager
# program of the tests' own stands in for the desktop's. It talks to the X
# server itself, through the xcb target src/windowing finds.
add_executable(e2e_clipboard_manager ${TESTS_DIR}/e2e/clipboard_manager.cpp)
target_link_libraries(e2e_clipboard_manager PRIVATE PkgConfig::XCB)
tintora_add_e2e(e2e_clipboard_handover clipboard_handover.sh)
set_property(TEST e2e_clipboard_handover APPEND PROPERTY ENVIRONMENT
             "CLIPBOARD_MANAGER_BIN=$<TARGET_FILE:e2e_clipboard_manager>")
