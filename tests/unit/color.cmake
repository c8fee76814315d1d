tintora_add_test(NAME tst_colorvalue LABEL unit SOURCES ${TESTS_DIR}/unit/tst_colorvalue.cpp LIBS tintora_color)
tintora_add_test(NAME tst_hexramp LABEL unit SOURCES ${TESTS_DIR}/unit/tst_hexramp.cpp LIBS tintora_color)
tintora_add_test(NAME tst_nearestsolid LABEL unit SOURCES ${TESTS_DIR}/unit/tst_nearestsolid.cpp LIBS tintora_color)
