tintora_add_test(NAME tst_frms LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frms.cpp LIBS tintora_widgets)
# Every fixed tool dialog of the program, one row each.
tintora_add_test(NAME tst_fixedtooldialog LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fixedtooldialog.cpp
  LIBS tintora_dialogs tintora_palettes
  SCALE 2)
tintora_add_test(NAME tst_steadystyle LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_steadystyle.cpp LIBS tintora_widgets)
# What the start reads of images, each case in a process of its own.
tintora_add_test(NAME tst_startimages LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startimages.cpp
  LIBS tintora_widgets)
target_compile_definitions(tst_startimages PRIVATE TINTORA_ICON_DIR="${CMAKE_SOURCE_DIR}/resources/icons")
tintora_add_test(NAME tst_accessibletext LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_accessibletext.cpp LIBS tintora_widgets)
tintora_add_test(NAME tst_submenuplacement LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_submenuplacement.cpp
  LIBS tintora_widgets)
tintora_add_test(NAME tst_appicon LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_appicon.cpp LIBS tintora_widgets)
