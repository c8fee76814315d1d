# The inspector's window, opened from the real main window, at one and two
# device pixels to the logical one; and where it is placed.
tintora_add_test(NAME tst_inspector LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inspector.cpp
  LIBS tintora_test_mainwindow tintora_inspector SCALE 2)
tintora_add_test(NAME tst_inspectorplacement LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inspectorplacement.cpp LIBS tintora_inspector)
