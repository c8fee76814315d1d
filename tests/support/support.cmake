# The main window's test fixture, shared by its test programs.
add_library(tintora_test_mainwindow STATIC ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.h ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp)
target_include_directories(tintora_test_mainwindow PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tintora_test_mainwindow PUBLIC tintora_mainwindow tintora_app Qt6::Test)

# The home of its own that every Qt Test program runs in.
add_test(NAME own_home_selftest COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/own_home_selftest.sh)
set_tests_properties(own_home_selftest PROPERTIES LABELS unit TIMEOUT 60)
