tintora_add_test(NAME tst_errhandler LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_errhandler.cpp LIBS tintora_errors)
