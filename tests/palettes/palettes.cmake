tintora_add_test(NAME tst_palettegrid LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palettegrid.cpp LIBS tintora_palettes)
tintora_add_test(NAME tst_palettecursor LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palettecursor.cpp LIBS tintora_palettes)
tintora_add_test(NAME tst_paletteimage LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paletteimage.cpp LIBS tintora_palettes)
tintora_add_test(NAME tst_palettedialog LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_palettedialog.cpp LIBS tintora_palettes
  SCALE 2)
