tintora_add_test(NAME tst_displaycaps LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaycaps.cpp
  LIBS tintora_windowing
  SCALE 2)
tintora_add_test(NAME tst_displaypanel LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaypanel.cpp
  LIBS tintora_os)
tintora_add_test(NAME tst_displaytexts LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaytexts.cpp
  LIBS tintora_dialogs)
tintora_add_test(NAME tst_displaydriver LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaydriver.cpp
  LIBS tintora_dialogs)
