# Each builds the real main window on the shared fixture (tests/support).
foreach(name tst_mainwindow tst_colorentry tst_mainoptions tst_maindialogs tst_maincopy tst_mainpick
    tst_mainrecent tst_mainliterals)
  tintora_add_test(NAME ${name} LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tintora_test_mainwindow)
endforeach()
# The focused scroll bar shows its focus at fractional and whole scales.
tintora_add_test(NAME tst_scrollbarfocus LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scrollbarfocus.cpp
  LIBS tintora_test_mainwindow
  SCALE 1.5 2)
