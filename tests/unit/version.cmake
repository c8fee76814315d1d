tintora_add_test(NAME tst_versioninfo LABEL unit
  SOURCES ${TESTS_DIR}/unit/version/tst_versioninfo.cpp
  LIBS tintora_dialogs)
set(expected_revision ${Tintora_VERSION_PATCH})
if(expected_revision STREQUAL "")
  set(expected_revision 0)
endif()
target_compile_definitions(tst_versioninfo PRIVATE
  EXPECTED_TITLE="${TINTORA_TITLE}"
  EXPECTED_MAJOR=${Tintora_VERSION_MAJOR}
  EXPECTED_MINOR=${Tintora_VERSION_MINOR}
  EXPECTED_REVISION=${expected_revision})
