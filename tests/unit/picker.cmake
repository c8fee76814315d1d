# The picker's pure parts: loupe geometry and image, the server's pixel
# layouts, the portal's colour conversion and the grab's keys.
tintora_add_test(NAME tst_loupegeometry LABEL unit SOURCES ${TESTS_DIR}/unit/picker/tst_loupegeometry.cpp
  LIBS tintora_picker)
tintora_add_test(NAME tst_loupeimage LABEL unit SOURCES ${TESTS_DIR}/unit/picker/tst_loupeimage.cpp
  LIBS tintora_picker)
tintora_add_test(NAME tst_screencapture LABEL unit SOURCES ${TESTS_DIR}/unit/picker/tst_screencapture.cpp
  LIBS tintora_windowing)
tintora_add_test(NAME tst_portalcolor LABEL unit SOURCES ${TESTS_DIR}/unit/picker/tst_portalcolor.cpp
  LIBS tintora_windowing)
