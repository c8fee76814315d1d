tintora_add_test(NAME tst_recentcolors LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_recentcolors.cpp LIBS tintora_recent)
