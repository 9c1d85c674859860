# Load combinations: the envelope and the names.
dunvek_test(test_kombinacije LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije.cpp)
