# The end-to-end shell library checks itself on a display of its own.
tintora_add_e2e(e2e_harness harness_selftest.sh)
