tintora_add_e2e(e2e_swatches swatches.sh)
tintora_add_e2e(e2e_swatches_cli swatches_cli.sh)
