tintora_add_test(NAME tst_displaydialog LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/display/tst_displaydialog.cpp
  LIBS tintora_dialogs
  SCALE 2)
