find_package(Qt6 REQUIRED COMPONENTS Network)
tintora_add_test(NAME tst_singleinstance LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_singleinstance.cpp
  LIBS tintora_instance Qt6::Network)
tintora_add_test(NAME tst_instancerequest LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_instancerequest.cpp
  LIBS tintora_instance)
tintora_add_test(NAME tst_secondstart LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_secondstart.cpp
  LIBS tintora_instance)
