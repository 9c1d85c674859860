# The sketches: helpers, the five sketches through the recording surface, the SVG surface, the
# QPainter surface with its PNG pictures, and the command that writes them.
dunvek_test(test_crtez LIBS uCrtez SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_pomagala.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_skice.cpp)

dunvek_test(test_svg_platno LIBS uWord SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svg_platno.cpp)
find_package(LibXml2 QUIET)
if(LibXml2_FOUND)
  target_link_libraries(test_svg_platno PRIVATE LibXml2::LibXml2)
  target_compile_definitions(test_svg_platno PRIVATE DUNVEK_LIBXML2)
endif()

dunvek_test(test_cli_skica LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_skica.cpp)

if(TARGET uWordQt)
  dunvek_test(test_canvas_platno LIBS uWordQt SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/test_canvas_platno.cpp)
endif()
