# Standard streams closed at the start or cut off while the window runs.
tintora_add_e2e(e2e_std_streams std_streams.sh)
set_property(TEST e2e_std_streams APPEND PROPERTY ENVIRONMENT
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
