# The form model, the project file, the one file writer, the summary, the combination import and
# every command of dunvek-cli, run inside the process.
dunvek_test(test_glavna LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_obrazac.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_sid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_sigurno_pisanje.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_sazetak.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_uvoz_kombinacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije_datoteka.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_cli.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije_cli.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_skica.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_izvjestaj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_pdf_izvjestaj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_dimenzioniraj.cpp)
