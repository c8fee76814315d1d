# Modules planted by another user beside a copy of the program.
add_library(e2e_planted_module MODULE ${TESTS_DIR}/e2e/planted_module.cpp)
tintora_add_e2e(e2e_planted_modules planted_modules.sh)
set_property(TEST e2e_planted_modules APPEND PROPERTY ENVIRONMENT
             "PLANTED_MODULE=$<TARGET_FILE:e2e_planted_module>")
add_library(e2e_planted_qt_plugin MODULE ${TESTS_DIR}/e2e/planted_qt_plugin.cpp ${TESTS_DIR}/e2e/planted_module.cpp)
target_link_libraries(e2e_planted_qt_plugin PRIVATE Qt6::Core)
set_property(TEST e2e_planted_modules APPEND PROPERTY ENVIRONMENT
             "PLANTED_QT_PLUGIN=$<TARGET_FILE:e2e_planted_qt_plugin>")
