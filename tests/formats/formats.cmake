set(formats_tests ${CMAKE_CURRENT_LIST_DIR})
tintora_add_test(NAME tst_colorliterals LABEL unit SOURCES ${formats_tests}/tst_colorliterals.cpp
                 LIBS tintora_formats)
tintora_add_test(NAME tst_colorliterals_oracle LABEL unit SOURCES ${formats_tests}/tst_colorliterals_oracle.cpp
                 LIBS tintora_formats)
target_compile_definitions(tst_colorliterals_oracle
                           PRIVATE TINTORA_COLOR_FIXTURE="${formats_tests}/fixtures/colour-literals.tsv")
tintora_add_test(NAME tst_literalfinder LABEL unit SOURCES ${formats_tests}/tst_literalfinder.cpp
                 LIBS tintora_formats)
tintora_add_test(NAME tst_colorformats LABEL unit SOURCES ${formats_tests}/tst_colorformats.cpp
                 LIBS tintora_formats)
tintora_add_test(NAME tst_qtcolorforms LABEL unit SOURCES ${formats_tests}/tst_qtcolorforms.cpp
                 LIBS tintora_formats Qt6::Gui)

# The exhaustive round trip compiles the sources it runs (the colour code and
# the hex notations) into itself with optimisation, so that it runs in seconds
# in a Debug build too.
set(roundtrip_sources)
foreach(library tintora_formats tintora_color)
  get_target_property(sources ${library} SOURCES)
  get_target_property(dir ${library} SOURCE_DIR)
  list(TRANSFORM sources PREPEND ${dir}/)
  list(APPEND roundtrip_sources ${sources})
endforeach()
tintora_add_test(NAME tst_colorformats_roundtrip LABEL unit
                 SOURCES ${formats_tests}/tst_colorformats_roundtrip.cpp ${roundtrip_sources}
                 LIBS Qt6::Core)
target_compile_options(tst_colorformats_roundtrip PRIVATE -O2)
find_package(Threads REQUIRED)
target_link_libraries(tst_colorformats_roundtrip PRIVATE Threads::Threads)
set_tests_properties(tst_colorformats_roundtrip PROPERTIES TIMEOUT 600)

# Replays the colour literal fuzzer's seeds and saved crashes; fails without
# clang, which scripts/install-deps installs.
add_test(NAME colorliteral_fuzz_replay COMMAND bash ${CMAKE_SOURCE_DIR}/fuzz/replay.sh colorliteral)
set_tests_properties(colorliteral_fuzz_replay PROPERTIES
  LABELS fuzz TIMEOUT 900
  ENVIRONMENT "FUZZ_BUILD_DIR=${CMAKE_BINARY_DIR}/colorliteral-fuzz")
tintora_add_test(NAME tst_pastedcolor LABEL unit SOURCES ${formats_tests}/tst_pastedcolor.cpp
                 LIBS tintora_formats)
