# Settings across restarts, the clipboard, the palettes and the two dialogs,
# driven through the real window.
tintora_add_e2e(e2e_settings_restart settings_restart.sh)
tintora_add_e2e(e2e_clipboard_copy clipboard_copy.sh)
tintora_add_e2e(e2e_palettes_pick palettes_pick.sh)
tintora_add_e2e(e2e_palettes_keys palettes_keys.sh)
tintora_add_e2e(e2e_accessibility accessibility.sh)
tintora_add_e2e(e2e_dialogs_open dialogs_open.sh)
