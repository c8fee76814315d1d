tintora_add_e2e(e2e_swatches swatches.sh)
