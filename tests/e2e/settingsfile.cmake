# The settings file where names are odd.
tintora_add_e2e(e2e_settings_odd_names settings_odd_names.sh)
# Killed during its exit save, again and again: old or new settings, never a
# mix, never torn. make endurance runs the long loop (bench/settings-kill-loop).
tintora_add_e2e(e2e_settings_kill settings_kill.sh)
