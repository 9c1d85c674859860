# Libraries of the .docx writer: libxml2 (XML writing with escaping), libzip (the package),
# libUEMF (EMF records of the pictures).
find_package(PkgConfig REQUIRED)
pkg_check_modules(DUNVEK_LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
pkg_check_modules(DUNVEK_LIBXML2 REQUIRED IMPORTED_TARGET GLOBAL libxml-2.0)
pkg_check_modules(DUNVEK_UEMF QUIET IMPORTED_TARGET GLOBAL libuemf)
target_link_libraries(uWord PRIVATE PkgConfig::DUNVEK_LIBZIP)
# Tests read the package back with libxml2, so it is part of the interface.
target_link_libraries(uWord PUBLIC PkgConfig::DUNVEK_LIBXML2)
if(DUNVEK_UEMF_FOUND)
  target_link_libraries(uWord PUBLIC PkgConfig::DUNVEK_UEMF)
else()
  find_path(DUNVEK_UEMF_INCLUDE uemf.h REQUIRED)
  find_library(DUNVEK_UEMF_LIB uemf REQUIRED)
  target_include_directories(uWord PUBLIC ${DUNVEK_UEMF_INCLUDE})
  target_link_libraries(uWord PUBLIC ${DUNVEK_UEMF_LIB})
endif()
