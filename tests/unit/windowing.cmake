tintora_add_test(NAME tst_scalefactor LABEL unit
  SOURCES ${TESTS_DIR}/unit/tst_scalefactor.cpp
  LIBS tintora_windowing)
