set(colorcode_tests ${TESTS_DIR}/unit/colorcode)
tintora_add_test(NAME tst_colorliterals LABEL unit SOURCES ${colorcode_tests}/tst_colorliterals.cpp
                 LIBS tintora_colorcode)
tintora_add_test(NAME tst_colorliterals_oracle LABEL unit SOURCES ${colorcode_tests}/tst_colorliterals_oracle.cpp
                 LIBS tintora_colorcode)
target_compile_definitions(tst_colorliterals_oracle
                           PRIVATE TINTORA_COLOR_FIXTURE="${colorcode_tests}/fixtures/colour-literals.tsv")
tintora_add_test(NAME tst_colorformats LABEL unit SOURCES ${colorcode_tests}/tst_colorformats.cpp
                 LIBS tintora_colorcode)
tintora_add_test(NAME tst_qtcolorforms LABEL unit SOURCES ${colorcode_tests}/tst_qtcolorforms.cpp
                 LIBS tintora_colorcode Qt6::Gui)

# The exhaustive round trip compiles the library's sources into itself with
# optimisation, so that it runs in seconds in a Debug build too.
get_target_property(colorcode_sources tintora_colorcode SOURCES)
get_target_property(colorcode_dir tintora_colorcode SOURCE_DIR)
list(TRANSFORM colorcode_sources PREPEND ${colorcode_dir}/)
tintora_add_test(NAME tst_colorformats_roundtrip LABEL unit
                 SOURCES ${colorcode_tests}/tst_colorformats_roundtrip.cpp ${colorcode_sources}
                 LIBS tintora_color Qt6::Core)
target_compile_options(tst_colorformats_roundtrip PRIVATE -O2)
find_package(Threads REQUIRED)
target_link_libraries(tst_colorformats_roundtrip PRIVATE Threads::Threads)
set_tests_properties(tst_colorformats_roundtrip PROPERTIES TIMEOUT 600)
