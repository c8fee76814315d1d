tintora_add_test(NAME tst_ini_read LABEL unit SOURCES ${TESTS_DIR}/unit/ini_read.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_write LABEL unit SOURCES ${TESTS_DIR}/unit/ini_write.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_position LABEL unit SOURCES ${TESTS_DIR}/unit/ini_position.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_safety LABEL unit SOURCES ${TESTS_DIR}/unit/ini_safety.cpp LIBS tintora_settings)
