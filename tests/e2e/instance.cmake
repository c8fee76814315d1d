# The running instance and the start-up's refusals: a second start, other
# displays, hostile peers and signals, no usable display.
tintora_add_e2e(e2e_second_start second_start.sh)
add_executable(instance_peer ${TESTS_DIR}/e2e/instance_peer.cpp)
foreach(name hangup signals flood takeover display)
  tintora_add_e2e(e2e_instance_${name} instance_${name}.sh)
  set_property(TEST e2e_instance_${name} APPEND PROPERTY ENVIRONMENT "INSTANCE_PEER=$<TARGET_FILE:instance_peer>")
endforeach()
tintora_add_e2e(e2e_no_display no_display.sh)
