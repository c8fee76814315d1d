tintora_add_test(NAME tst_displaypanel LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaypanel.cpp LIBS tintora_os)
find_package(Qt6 REQUIRED COMPONENTS Network)
tintora_add_test(NAME tst_singleinstance LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_singleinstance.cpp
  LIBS tintora_os Qt6::Network)
tintora_add_test(NAME tst_nativepath LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nativepath.cpp LIBS tintora_os)
tintora_add_test(NAME tst_terminationsignals LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_terminationsignals.cpp LIBS tintora_os)
tintora_add_test(NAME tst_instancerequest LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_instancerequest.cpp LIBS tintora_os)
tintora_add_test(NAME tst_ownenvironment LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ownenvironment.cpp LIBS tintora_os)
