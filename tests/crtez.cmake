# The sketches: helpers, the five sketches through the recording surface, the utilisation
# diagrams, the SVG surface (read back with libxml2).
find_package(LibXml2 REQUIRED)
dunvek_test(test_crtez LIBS uCrtez LibXml2::LibXml2 SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_pomagala.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_skice.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_dijagram.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svg_platno.cpp)

# The QPainter surface with its PNG pictures.
if(TARGET uCrtezQt)
  dunvek_test(test_crtez_qt LIBS uCrtezQt SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/test_canvas_platno.cpp)
endif()
