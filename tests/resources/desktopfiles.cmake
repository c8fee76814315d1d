# The menu entry and the software-centre description as the desktop's own
# tools read them.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktopfile_validate
    COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/resources/org.tintora.Tintora.desktop)
  # The validator reports hints and warnings with a zero exit status.
  set_tests_properties(desktopfile_validate PROPERTIES LABELS unit FAIL_REGULAR_EXPRESSION "error:|warning:")
else()
  message(STATUS "desktop-file-validate not found: the desktop file is not checked")
endif()
if(APPSTREAMCLI)
  add_test(NAME metainfo_validate
    COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/resources/org.tintora.Tintora.metainfo.xml)
  set_tests_properties(metainfo_validate PROPERTIES LABELS unit)
else()
  message(STATUS "appstreamcli not found: the metainfo file is not checked")
endif()
