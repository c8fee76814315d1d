# The icon's SVG and PNG sizes, compiled into the library (AppIcon.cpp).
qt_add_resources(tintora_appicon_sources ${CMAKE_SOURCE_DIR}/resources/tintora.qrc)
target_sources(tintora_platform PRIVATE ${tintora_appicon_sources})
