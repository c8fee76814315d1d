tintora_add_test(NAME tst_versioninfo LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_versioninfo.cpp LIBS tintora_version tintora_widgets)
target_compile_definitions(tst_versioninfo PRIVATE
  EXPECTED_TITLE="${TINTORA_TITLE}"
  EXPECTED_MAJOR=${TINTORA_VERSION_MAJOR}
  EXPECTED_MINOR=${TINTORA_VERSION_MINOR}
  EXPECTED_REVISION=${TINTORA_VERSION_REVISION})
