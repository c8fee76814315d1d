tintora_add_test(NAME tst_aboutbox LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/about/tst_aboutbox.cpp
  LIBS tintora_dialogs
  SCALE 2)
