tintora_add_test(NAME tst_displaycaps LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaycaps.cpp
  LIBS tintora_windowing)
add_test(NAME tst_displaycaps_x2 COMMAND tst_displaycaps)
set_tests_properties(tst_displaycaps_x2 PROPERTIES LABELS unit TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8;${TINTORA_SANITIZER_ENV}")
tintora_add_test(NAME tst_displaypanel LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaypanel.cpp
  LIBS tintora_os)
tintora_add_test(NAME tst_displaytexts LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaytexts.cpp
  LIBS tintora_dialogs)
tintora_add_test(NAME tst_displaydriver LABEL unit
  SOURCES ${TESTS_DIR}/unit/display/tst_displaydriver.cpp
  LIBS tintora_dialogs)
