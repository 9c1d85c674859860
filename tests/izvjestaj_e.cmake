# The calculation report: text helpers, the plain-text output, every section against expected
# transcripts; the Word text conversion; the report command of dunvek-cli.
dunvek_test(test_izvjestaj LIBS uIzvjestaj SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekstovi_izvjestaja.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_izvjestaj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_izvjestaj_provjerljiv.cpp)

dunvek_test(test_tekst_za_word LIBS uWord SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekst_za_word.cpp)

dunvek_test(test_cli_izvjestaj LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_izvjestaj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_pdf_izvjestaj.cpp)

# The program itself prints the report of the default joint, title first.
add_test(NAME cli_izvjestaj_tekst_zadani
         COMMAND $<TARGET_FILE:dunvek-cli> izvjestaj --format tekst --datum 01.02.2025.)
set_tests_properties(cli_izvjestaj_tekst_zadani PROPERTIES
  PASS_REGULAR_EXPRESSION "^Naslov 0: Proračun sidrenja čeličnog stupa u betonski temelj\n")
