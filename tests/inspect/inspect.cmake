# The inspector's colour science against the references' own values.
set(inspect_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
foreach(name contrast apca colordifference colorsets nearestpassing contrastreport)
  tintora_add_test(NAME tst_inspect_${name} LABEL unit
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/ReferenceFixture.h
    LIBS tintora_inspect)
  target_compile_definitions(tst_inspect_${name} PRIVATE INSPECT_FIXTURES="${inspect_fixtures}")
endforeach()
