tintora_add_test(NAME tst_recentcolors LABEL unit SOURCES ${TESTS_DIR}/unit/tst_recentcolors.cpp LIBS tintora_recent)
