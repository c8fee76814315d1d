tintora_add_test(NAME tst_options LABEL unit SOURCES ${TESTS_DIR}/unit/options_accessors.cpp LIBS tintora_settings)
