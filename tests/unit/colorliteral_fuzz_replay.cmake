# Replays the colour literal fuzzer's seeds and saved crashes; fails without
# clang, which scripts/install-deps installs.
add_test(NAME colorliteral_fuzz_replay COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/replay.sh colorliteral)
set_tests_properties(colorliteral_fuzz_replay PROPERTIES
  LABELS "unit;fuzz" TIMEOUT 900
  ENVIRONMENT "FUZZ_BUILD_DIR=${CMAKE_BINARY_DIR}/colorliteral-fuzz")
