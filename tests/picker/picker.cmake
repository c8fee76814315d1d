# The picker's pure parts: loupe geometry and image.
tintora_add_test(NAME tst_loupegeometry LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loupegeometry.cpp
  LIBS tintora_picker)
tintora_add_test(NAME tst_loupeimage LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loupeimage.cpp
  LIBS tintora_picker)
# The pick session and its loupe, driven through a grab of the test's own, also
# at the fractional and the double scale: whole device pixels per screen
# pixel, the loupe beside the pointer.
tintora_add_test(NAME tst_picksession LABEL widgets SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_picksession.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakePointerGrab.h LIBS tintora_picker SCALE 1.25 2)
