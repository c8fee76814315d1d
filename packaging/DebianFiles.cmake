# Runs inside CPack once the project is installed into the staging folder:
# adds the files only a Debian package has and finishes the binaries as
# Debian's own tools would.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(prefix ${root}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${prefix}/share/doc/${CPACK_PACKAGE_NAME})
set(src ${CPACK_TINTORA_SOURCE_DIR})
file(MAKE_DIRECTORY ${doc})

# A plain strip keeps the compiler's notes; dh_strip drops them.
file(GLOB programs ${prefix}/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_TINTORA_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The licence in Debian's machine-readable copyright format, made from
# LICENSE so that its text lives in one place.
file(READ ${src}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)")
  message(FATAL_ERROR "LICENSE has no copyright line")
endif()
set(holder "${CMAKE_MATCH_1}")
if(NOT licence MATCHES "\n\n(Permission is hereby granted.*)$")
  message(FATAL_ERROR "LICENSE is no longer the MIT (Expat) licence; update ${CMAKE_CURRENT_LIST_FILE}")
endif()
string(STRIP "${CMAKE_MATCH_1}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Tintora

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")

# A native package's changelog: one entry for this version, dated as the
# metainfo's release of it.
file(READ ${src}/resources/${CPACK_TINTORA_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${CPACK_PACKAGE_VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "the metainfo has no <release> for ${CPACK_PACKAGE_VERSION}; add one")
endif()
execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_1} 00:00:00" OUTPUT_VARIABLE released
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Tintora ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${released}
")
execute_process(COMMAND gzip -9 -n -f ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)

file(CHMOD ${doc}/copyright ${doc}/changelog.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD ${doc} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                              WORLD_EXECUTE)
