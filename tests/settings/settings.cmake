tintora_add_test(NAME tst_ini_read LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ini_read.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_write LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ini_write.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_position LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ini_position.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_inipath LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_inipath.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_options LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_options.cpp LIBS tintora_settings)

# Replays the INI fuzzer's seeds and saved crashes; fails without clang, which
# scripts/install-deps installs.
add_test(NAME ini_fuzz_replay COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/replay.sh)
set_tests_properties(ini_fuzz_replay PROPERTIES
  LABELS fuzz TIMEOUT 900
  ENVIRONMENT "FUZZ_BUILD_DIR=${CMAKE_BINARY_DIR}/ini-fuzz")
tintora_add_test(NAME tst_ini_safety LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ini_safety.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_profile_index LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_profile_index.cpp LIBS tintora_settings)
tintora_add_test(NAME tst_ini_kept LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ini_kept.cpp LIBS tintora_settings tintora_recent)
