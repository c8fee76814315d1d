tintora_add_test(NAME tst_displaydialog LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/display/tst_displaydialog.cpp
  LIBS tintora_dialogs)
# The same checks on a screen with two device pixels to the logical one.
add_test(NAME tst_displaydialog_x2 COMMAND tst_displaydialog)
set_tests_properties(tst_displaydialog_x2 PROPERTIES LABELS widgets TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8;${TINTORA_SANITIZER_ENV}")
