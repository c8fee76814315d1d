tintora_add_test(NAME tst_palettetables LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palettetables.cpp LIBS tintora_palettetables)
