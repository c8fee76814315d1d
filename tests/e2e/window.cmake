# Window behaviour on other displays, scales and window-manager frames.
tintora_add_e2e(e2e_depth16 depth16.sh)
