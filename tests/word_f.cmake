# The Word report: equation build-up, EMF pictures, the .docx package.
dunvek_test(test_word LIBS uWord PkgConfig::DUNVEK_LIBZIP SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_jednadzba.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_emf_platno.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_word_izlaz.cpp)
