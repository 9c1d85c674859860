dunvek_test(test_dimenzioniranje LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_dimenzioniranje.cpp)
