tintora_add_test(NAME tst_mainpick LABEL widgets SOURCES ${TESTS_DIR}/widgets/tst_mainpick.cpp
  LIBS tintora_mainwindow tintora_app)
