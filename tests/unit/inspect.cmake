# The inspector's colour science against the references' own values.
set(inspect_fixtures ${TESTS_DIR}/unit/inspect/fixtures)
foreach(name contrast apca colordifference colorsets nearestpassing contrastreport)
  tintora_add_test(NAME tst_inspect_${name} LABEL unit
    SOURCES ${TESTS_DIR}/unit/inspect/tst_${name}.cpp ${TESTS_DIR}/unit/inspect/ReferenceFixture.h
    LIBS tintora_inspect)
  target_compile_definitions(tst_inspect_${name} PRIVATE INSPECT_FIXTURES="${inspect_fixtures}")
endforeach()
