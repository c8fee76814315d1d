tintora_add_test(NAME tst_palettedialog LABEL widgets
  SOURCES ${TESTS_DIR}/widgets/palettes/tst_palettedialog.cpp
  LIBS tintora_palettes
  SCALE 2)
