tintora_add_test(NAME tst_palettedialog LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/palettes/tst_palettedialog.cpp
  LIBS tintora_palettes)
# The same checks on a screen with two device pixels to the logical one.
add_test(NAME tst_palettedialog_x2 COMMAND tst_palettedialog)
set_tests_properties(tst_palettedialog_x2 PROPERTIES LABELS widgets TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8;${TINTORA_SANITIZER_ENV}")
