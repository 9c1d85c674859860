# The Word report: equation build-up, EMF pictures, the .docx package.
dunvek_test(test_word LIBS uWord PkgConfig::DUNVEK_LIBZIP SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_jednadzba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_emf_platno.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_word_izlaz.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekst_u_odlomku.cpp)
target_compile_definitions(test_word PRIVATE DUNVEK_VERZIJA="${PROJECT_VERSION}")

# End to end through dunvek-cli, LibreOffice, jing and python-docx. The schemas come from the
# shared folder beside the source tree; the test fails when it or a tool is missing.
add_test(NAME word_docx_libreoffice
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/word/provjeri_docx.sh $<TARGET_FILE:dunvek-cli>
                 ${CMAKE_SOURCE_DIR}/../shared/ooxml-schemas)
set_tests_properties(word_docx_libreoffice PROPERTIES TIMEOUT 300)
