tintora_add_test(NAME tst_commandline LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandline.cpp LIBS tintora_cli)
tintora_add_test(NAME tst_swatchcommands LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_swatchcommands.cpp LIBS tintora_cli)
