# The calculation: numbers and catalogues, validation, every stage against reference tables, the
# joint's resistance, load combinations, the design search, and the properties over random joints.
dunvek_test(test_proracun LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_brojevi.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_znakovi_utf8.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_potencija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_katalozi.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_proracun_vodic.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_validacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_faze_tlak_vlak.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_beton_sidra.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_proracun_spoja.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svojstva_proracuna.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_bez_alokacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_dimenzioniranje.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_granice_pretrage.cpp)
