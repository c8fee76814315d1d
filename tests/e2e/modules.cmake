# Modules planted by another user beside a copy of the program.
add_library(e2e_planted_module MODULE ${TESTS_DIR}/e2e/planted_module.cpp)
tintora_add_e2e(e2e_planted_modules planted_modules.sh)
set_property(TEST e2e_planted_modules APPEND PROPERTY ENVIRONMENT
             "PLANTED_MODULE=$<TARGET_FILE:e2e_planted_module>")
