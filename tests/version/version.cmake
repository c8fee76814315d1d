tintora_add_test(NAME tst_versioninfo LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_versioninfo.cpp LIBS tintora_version)
