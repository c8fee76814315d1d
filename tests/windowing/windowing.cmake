tintora_add_test(NAME tst_displaycaps LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_displaycaps.cpp LIBS tintora_windowing
  SCALE 2)
tintora_add_test(NAME tst_windowingplatform LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowingplatform.cpp LIBS tintora_windowing)
# The server's pixel layouts and the portal's colour conversion.
tintora_add_test(NAME tst_screencapture LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_screencapture.cpp
  LIBS tintora_windowing)
tintora_add_test(NAME tst_portalcolor LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portalcolor.cpp
  LIBS tintora_windowing)
tintora_add_test(NAME tst_scalefactor LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scalefactor.cpp LIBS tintora_windowing)
tintora_add_test(NAME tst_startupenvironment LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupenvironment.cpp
  LIBS tintora_windowing)
tintora_add_test(NAME tst_fontconfigurationahead LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fontconfigurationahead.cpp LIBS tintora_windowing)
# What the message for a missing portal tells the user to install.
tintora_add_test(NAME tst_portalinstallhint LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portalinstallhint.cpp
  LIBS tintora_windowing)
# The name of the window the portal's dialog goes over.
tintora_add_test(NAME tst_portalparentwindow LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portalparentwindow.cpp LIBS tintora_windowing)
# What the desktop's window manager can do for a window.
tintora_add_test(NAME tst_desktopabilities LABEL unit
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopabilities.cpp LIBS tintora_windowing)
# Whether a copy goes with the input event a Wayland compositor wants.
tintora_add_test(NAME tst_copyinput LABEL unit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_copyinput.cpp
  LIBS tintora_windowing)
