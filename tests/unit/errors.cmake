tintora_add_test(NAME tst_errhandler LABEL unit SOURCES ${TESTS_DIR}/unit/tst_errhandler.cpp LIBS tintora_errors)
