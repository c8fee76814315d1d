# One static library for each folder of src/:
#   tintora_add_library(NAME tintora_<folder> SOURCES <files>... [LIBS <libraries>...])
# Its include root is src/, so that includes read "folder/File.h", and LIBS
# are linked publicly: they are what the folder needs, and what
# scripts/check-layers lets it include. Private links follow as
# target_link_libraries(... PRIVATE ...) of their own.
# The fuzzer's project includes this file too, so it builds the same
# libraries from the same lists.
cmake_path(SET TINTORA_SOURCE_ROOT NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../src")

function(tintora_add_library)
  cmake_parse_arguments(L "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT L_NAME OR NOT L_SOURCES OR L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tintora_add_library(NAME <name> SOURCES <files>... [LIBS <libraries>...]): ${ARGN}")
  endif()
  add_library(${L_NAME} STATIC ${L_SOURCES})
  target_include_directories(${L_NAME} PUBLIC ${TINTORA_SOURCE_ROOT})
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
endfunction()
