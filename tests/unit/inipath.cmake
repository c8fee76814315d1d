tintora_add_test(NAME tst_inipath LABEL unit SOURCES ${TESTS_DIR}/unit/inipath.cpp LIBS tintora_settings)
