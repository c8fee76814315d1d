tintora_add_test(NAME tst_frms LABEL widgets SOURCES ${TESTS_DIR}/widgets/tst_frms.cpp LIBS tintora_windowutil)
find_package(Qt6 REQUIRED COMPONENTS Network)
tintora_add_test(NAME tst_singleinstance LABEL widgets SOURCES ${TESTS_DIR}/widgets/tst_singleinstance.cpp LIBS tintora_os Qt6::Network)
tintora_add_test(NAME tst_steadystyle LABEL widgets SOURCES ${TESTS_DIR}/widgets/tst_steadystyle.cpp LIBS tintora_windowutil)
