# The recent colours across copies, a palette, a kill and restarts.
tintora_add_e2e(e2e_recent_colors recent_colors.sh)
