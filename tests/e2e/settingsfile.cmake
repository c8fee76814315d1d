# The settings file where names are odd.
tintora_add_e2e(e2e_settings_odd_names settings_odd_names.sh)
