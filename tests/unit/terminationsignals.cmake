tintora_add_test(NAME tst_terminationsignals LABEL unit
  SOURCES ${TESTS_DIR}/unit/os/tst_terminationsignals.cpp
  LIBS tintora_os)
