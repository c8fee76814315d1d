tintora_add_test(NAME tst_nativepath LABEL unit SOURCES ${TESTS_DIR}/unit/tst_nativepath.cpp LIBS tintora_os)
