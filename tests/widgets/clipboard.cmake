tintora_add_test(NAME tst_clipboardcopy LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/clipboard/tst_clipboardcopy.cpp
  LIBS tintora_clipboard)
# The same checks on a screen with two device pixels to the logical one.
add_test(NAME tst_clipboardcopy_x2 COMMAND tst_clipboardcopy)
set_tests_properties(tst_clipboardcopy_x2 PROPERTIES LABELS widgets TIMEOUT 120
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8;${TINTORA_SANITIZER_ENV}")
