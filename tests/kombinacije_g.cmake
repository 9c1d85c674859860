# Load combinations: the envelope and the names.
dunvek_test(test_kombinacije LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije.cpp)

# Combinations in the form, the CSV import, the project file and the commands.
dunvek_test(test_glavna_kombinacije LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_uvoz_kombinacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije_datoteka.cpp)
