# The inspector's colour science against the references' own values.
set(contrast_fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
foreach(name contrast apca colordifference colorsets nearestpassing contrastreport colorvision)
  tintora_add_test(NAME tst_contrast_${name} LABEL unit
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/ReferenceFixture.h
    LIBS tintora_contrast)
  target_compile_definitions(tst_contrast_${name} PRIVATE CONTRAST_FIXTURES="${contrast_fixtures}")
endforeach()
