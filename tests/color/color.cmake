tintora_add_test(NAME tst_colorvalue LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_colorvalue.cpp LIBS tintora_color)
tintora_add_test(NAME tst_hexramp LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hexramp.cpp LIBS tintora_color)
tintora_add_test(NAME tst_nearestsolidcolor LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nearestsolidcolor.cpp LIBS tintora_color)
tintora_add_test(NAME tst_hexentry LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hexentry.cpp LIBS tintora_color)
tintora_add_test(NAME tst_componenttext LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_componenttext.cpp
  LIBS tintora_color)
tintora_add_test(NAME tst_linearlightmean LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linearlightmean.cpp LIBS tintora_color)
