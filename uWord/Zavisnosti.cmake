# Libraries of the .docx writer: libxml2 (XML writing with escaping), libzip (the package),
# libUEMF (EMF records of the pictures). All three are private: no header of uWord names them,
# and a test that reads the package back links what it parses with itself.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DUNVEK_LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
find_package(LibXml2 REQUIRED)
# libUEMF has a pkg-config file on some systems only.
pkg_check_modules(DUNVEK_UEMF QUIET IMPORTED_TARGET GLOBAL libuemf)
add_library(DunvekUemf INTERFACE IMPORTED GLOBAL)
if(DUNVEK_UEMF_FOUND)
  target_link_libraries(DunvekUemf INTERFACE PkgConfig::DUNVEK_UEMF)
else()
  find_path(DUNVEK_UEMF_INCLUDE uemf.h REQUIRED)
  find_library(DUNVEK_UEMF_LIB uemf REQUIRED)
  target_include_directories(DunvekUemf INTERFACE ${DUNVEK_UEMF_INCLUDE})
  target_link_libraries(DunvekUemf INTERFACE ${DUNVEK_UEMF_LIB})
endif()
target_link_libraries(uWord PRIVATE PkgConfig::DUNVEK_LIBZIP LibXml2::LibXml2 DunvekUemf)
