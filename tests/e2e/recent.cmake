# The recent colours across copies, a palette, a kill and restarts, and two
# instances sharing one settings file.
tintora_add_e2e(e2e_recent_colors recent_colors.sh)
tintora_add_e2e(e2e_recent_shared recent_shared.sh)
