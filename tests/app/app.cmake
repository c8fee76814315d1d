tintora_add_test(NAME tst_application LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_application.cpp LIBS tintora_app)
tintora_add_test(NAME tst_commandlinerequests LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandlinerequests.cpp
  LIBS tintora_test_mainwindow)
