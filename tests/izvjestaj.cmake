# The calculation report: text helpers, the plain-text output, every section against expected
# transcripts, and no non-finite number in the report or the sketches of random joints.
dunvek_test(test_izvjestaj LIBS uIzvjestaj uCrtez SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_tekstovi_izvjestaja.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_izvjestaj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_izvjestaj_provjerljiv.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svojstva_izlaza.cpp)
