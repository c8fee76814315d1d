# Display.cpp asks the X server for its vendor.
if(NOT TARGET PkgConfig::XCB)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
endif()
target_link_libraries(tintora_platform PRIVATE PkgConfig::XCB)
