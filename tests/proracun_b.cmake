# Anchors, concrete cone, joint resistance, shear, edge failure, interactions and welds.
dunvek_test(test_proracun_b LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_beton_sidra.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_proracun_spoja.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svojstva_proracuna.cpp)
