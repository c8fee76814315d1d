# The command line: the modes without a window where there is no display,
# and the requests a start sends a running instance (a colour, a pick) over
# its socket, beside peers that send it junk; a pick in a user format.
tintora_add_e2e(e2e_cli_windowless cli_windowless.sh)
tintora_add_e2e(e2e_cli_instance cli_instance.sh)
set_property(TEST e2e_cli_instance APPEND PROPERTY ENVIRONMENT
             "INSTANCE_PEER=$<TARGET_FILE:instance_peer>"
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
tintora_add_e2e(e2e_pick_alone pick_alone.sh)
set_property(TEST e2e_pick_alone APPEND PROPERTY ENVIRONMENT
             "CLIPBOARD_MANAGER_BIN=$<TARGET_FILE:e2e_clipboard_manager>"
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
tintora_add_e2e(e2e_cli_pipes cli_pipes.sh)
tintora_add_e2e(e2e_pick_user_format pick_user_format.sh)
set_property(TEST e2e_pick_user_format APPEND PROPERTY ENVIRONMENT
             "CLIPBOARD_MANAGER_BIN=$<TARGET_FILE:e2e_clipboard_manager>"
             "PICK_PATTERN_BIN=$<TARGET_FILE:e2e_pick_pattern>" "PICK_GRABBER_BIN=$<TARGET_FILE:e2e_pick_grabber>")
