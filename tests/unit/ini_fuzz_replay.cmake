# Replays the INI fuzzer's seeds and saved crashes; fails without clang, which
# scripts/install-deps installs.
add_test(NAME ini_fuzz_replay COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/replay.sh)
set_tests_properties(ini_fuzz_replay PROPERTIES
  LABELS fuzz TIMEOUT 900
  ENVIRONMENT "FUZZ_BUILD_DIR=${CMAKE_BINARY_DIR}/ini-fuzz")
