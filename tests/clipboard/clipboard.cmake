tintora_add_test(NAME tst_clipboardtext LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clipboardtext.cpp LIBS tintora_clipboard)
tintora_add_test(NAME tst_swatchimage LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_swatchimage.cpp LIBS tintora_clipboard)
tintora_add_test(NAME tst_clipboardcopy LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_clipboardcopy.cpp LIBS tintora_clipboard
  SCALE 2)
