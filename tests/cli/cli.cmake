tintora_add_test(NAME tst_commandline LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandline.cpp LIBS tintora_cli)
if(EXISTS ${CMAKE_SOURCE_DIR}/src/recent/RecentColorLines.h)
  target_compile_definitions(tst_commandline PRIVATE TINTORA_HAVE_RECENT_COLORS)
endif()
