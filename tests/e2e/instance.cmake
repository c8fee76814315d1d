# The running instance and the start-up's refusals: a second start, other
# displays, hostile peers and signals, no usable display.
tintora_add_e2e(e2e_second_start second_start.sh)
