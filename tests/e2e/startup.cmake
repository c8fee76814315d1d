# What the start chooses for the program itself, and what it leaves alone.
tintora_add_e2e(e2e_startup_environment startup_environment.sh)
