tintora_add_test(NAME tst_displaytexts LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaytexts.cpp LIBS tintora_dialogs)
tintora_add_test(NAME tst_displaydriver LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaydriver.cpp LIBS tintora_dialogs)
tintora_add_test(NAME tst_aboutbox LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_aboutbox.cpp LIBS tintora_dialogs
  SCALE 2)
tintora_add_test(NAME tst_displaydialog LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaydialog.cpp LIBS tintora_dialogs
  SCALE 2)
