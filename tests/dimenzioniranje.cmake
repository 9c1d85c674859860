dunvek_test(test_dimenzioniranje LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_dimenzioniranje.cpp)

dunvek_test(test_cli_dimenzioniraj LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_dimenzioniraj.cpp)
