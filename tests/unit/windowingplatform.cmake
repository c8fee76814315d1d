tintora_add_test(NAME tst_windowingplatform LABEL unit
  SOURCES ${TESTS_DIR}/unit/windowing/tst_windowingplatform.cpp
  LIBS tintora_windowing)
