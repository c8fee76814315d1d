# The end-to-end shell library checks itself on a display of its own.
tintora_add_e2e(e2e_harness harness_selftest.sh)
# The check that no failure was reported sees a real report.
tintora_add_e2e(e2e_failure_report failure_report.sh)
