tintora_add_test(NAME tst_clipboardcopy LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/clipboard/tst_clipboardcopy.cpp
  LIBS tintora_clipboard
  SCALE 2)
