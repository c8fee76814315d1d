tintora_add_test(NAME tst_palettetables LABEL unit
  SOURCES ${TESTS_DIR}/unit/palettes/tst_palettetables.cpp
  LIBS tintora_palettes)
tintora_add_test(NAME tst_palettegrid LABEL unit
  SOURCES ${TESTS_DIR}/unit/palettes/tst_palettegrid.cpp
  LIBS tintora_palettes)
tintora_add_test(NAME tst_paletteimage LABEL unit
  SOURCES ${TESTS_DIR}/unit/palettes/tst_paletteimage.cpp
  LIBS tintora_palettes)
