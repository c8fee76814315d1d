foreach(name gplfile swatchstore asefile shades safenames swatchexport swatchimport)
  tintora_add_test(NAME tst_${name} LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tintora_swatches)
endforeach()
