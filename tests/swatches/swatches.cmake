foreach(name gplfile swatchstore asefile shades safenames swatchexport swatchimport)
  tintora_add_test(NAME tst_${name} LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tintora_swatches)
endforeach()

# Replays the swatch file fuzzer's seeds and saved crashes; fails without
# clang, which scripts/install-deps installs.
add_test(NAME swatchfile_fuzz_replay COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/replay.sh swatchfile)
set_tests_properties(swatchfile_fuzz_replay PROPERTIES
  LABELS fuzz TIMEOUT 900
  ENVIRONMENT "FUZZ_BUILD_DIR=${CMAKE_BINARY_DIR}/swatchfile-fuzz")

tintora_add_test(NAME tst_swatchfixtures LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_swatchfixtures.cpp
                 LIBS tintora_swatches)
target_compile_definitions(tst_swatchfixtures PRIVATE FIXTURES_DIR="${CMAKE_CURRENT_LIST_DIR}/fixtures")
