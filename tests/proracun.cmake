dunvek_test(test_proracun LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_brojevi.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_katalozi.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_proracun_vodic.cpp)
