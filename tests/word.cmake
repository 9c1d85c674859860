# The Word report: the text conversion, the equation build-up, EMF pictures, the .docx package
# (read back with libzip, libxml2 and libUEMF).
find_package(LibXml2 REQUIRED)
dunvek_test(test_word LIBS uWord PkgConfig::DUNVEK_LIBZIP LibXml2::LibXml2 DunvekUemf SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekst_za_word.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_jednadzba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_emf_platno.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_word_izlaz.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekst_u_odlomku.cpp)
target_compile_definitions(test_word PRIVATE DUNVEK_VERZIJA="${PROJECT_VERSION}")

# End to end through dunvek-cli, LibreOffice, jing and python-docx, against the OOXML schemas;
# the test fails when they or a tool are missing.
set(DUNVEK_OOXML_SHEME ${PROJECT_SOURCE_DIR}/../shared/ooxml-schemas CACHE PATH
    "Folder of the OOXML schemas the end-to-end Word test validates against")
add_test(NAME word_docx_libreoffice
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/word/provjeri_docx.sh $<TARGET_FILE:dunvek-cli>
                 ${DUNVEK_OOXML_SHEME})
set_tests_properties(word_docx_libreoffice PROPERTIES TIMEOUT 300)
