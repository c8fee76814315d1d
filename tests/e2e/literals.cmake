# Colour literals through the real clipboard, and the inspector beside the
# main window.
tintora_add_e2e(e2e_inspector inspector.sh)
tintora_add_e2e(e2e_literals literals.sh)
tintora_add_e2e(e2e_copy_as copy_as.sh)
