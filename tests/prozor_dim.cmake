# The window's design search dialog, the diagram beside the sketches and the required plate
# thickness in the status bar.
if(TARGET uGlavnaProzor)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  dunvek_test(test_prozor_dimenzioniranje LIBS uGlavnaProzor Qt6::Test SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/test_prozor_dimenzioniranje.cpp)
endif()
