# Properties of the report text and the sketches over many random valid joints.
dunvek_test(test_svojstva_izlaza LIBS uIzvjestaj uCrtez SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svojstva_izlaza.cpp)
