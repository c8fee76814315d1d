# The Debian package, built from a Release build of its own, checked, unpacked
# and run by an ordinary user. Its build ignores this tree's configuration, so
# the sanitizer tree would only repeat it.
if(NOT TINTORA_SANITIZE)
  tintora_add_e2e(e2e_package package.sh)
  set_property(TEST e2e_package APPEND PROPERTY ENVIRONMENT
               "TINTORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "TINTORA_VERSION=${PROJECT_VERSION}"
               "PACKAGE_BUILD=${CMAKE_BINARY_DIR}/package" "E2E_TIMEOUT=540")
  set_tests_properties(e2e_package PROPERTIES TIMEOUT 600)
endif()
