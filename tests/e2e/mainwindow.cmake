tintora_add_e2e(e2e_entry entry.sh)
tintora_add_e2e(e2e_single_instance single_instance.sh)
tintora_add_e2e(e2e_exit exit.sh)
tintora_add_e2e(e2e_background background.sh)
