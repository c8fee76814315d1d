tintora_add_test(NAME tst_clipboardtext LABEL unit
  SOURCES ${TESTS_DIR}/unit/clipboard/tst_clipboardtext.cpp
  LIBS tintora_clipboard)
tintora_add_test(NAME tst_swatchimage LABEL unit
  SOURCES ${TESTS_DIR}/unit/clipboard/tst_swatchimage.cpp
  LIBS tintora_clipboard)
