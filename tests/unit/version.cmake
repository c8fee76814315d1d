tintora_add_test(NAME tst_versioninfo LABEL unit
  SOURCES ${TESTS_DIR}/unit/version/tst_versioninfo.cpp
  LIBS tintora_dialogs)
target_compile_definitions(tst_versioninfo PRIVATE
  EXPECTED_TITLE="${TINTORA_TITLE}"
  EXPECTED_MAJOR=${TINTORA_VERSION_MAJOR}
  EXPECTED_MINOR=${TINTORA_VERSION_MINOR}
  EXPECTED_REVISION=${TINTORA_VERSION_REVISION})
