tintora_add_test(NAME tst_displaycaps LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaycaps.cpp LIBS tintora_windowing
  SCALE 2)
tintora_add_test(NAME tst_windowingplatform LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowingplatform.cpp LIBS tintora_windowing)
