# The main window, on the offscreen platform, with dialogs that answer from a script.
if(TARGET uGlavnaProzor)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  dunvek_test(test_prozor LIBS uGlavnaProzor Qt6::Test SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/test_prozor.cpp)
endif()
