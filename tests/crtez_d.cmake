# The sketches: helpers, the five sketches through the recording surface, the SVG surface, the
# QPainter surface with its PNG pictures, and the command that writes them.
dunvek_test(test_crtez LIBS uCrtez SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_pomagala.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_crtez_skice.cpp)

dunvek_test(test_svg_platno LIBS uCrtez SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_svg_platno.cpp)
find_package(LibXml2 QUIET)
if(LibXml2_FOUND)
  target_link_libraries(test_svg_platno PRIVATE LibXml2::LibXml2)
  target_compile_definitions(test_svg_platno PRIVATE DUNVEK_LIBXML2)
endif()

dunvek_test(test_cli_skica LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_cli_skica.cpp)

if(TARGET uCrtezQt)
  dunvek_test(test_canvas_platno LIBS uCrtezQt SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/test_canvas_platno.cpp)
endif()

# The program itself, without a display and without a chosen Qt platform: it writes the PNG and
# ends cleanly (a crash at exit would turn a written picture into a failure).
if(TARGET uCrtezQt AND TARGET dunvek-cli)
  set(DUNVEK_SKICA_PNG ${CMAKE_CURRENT_BINARY_DIR}/cli_skica2.png)
  add_test(NAME cli_skica_png_bez_zaslona
           COMMAND sh -c "rm -f '${DUNVEK_SKICA_PNG}' && '$<TARGET_FILE:dunvek-cli>' skica 2 -o '${DUNVEK_SKICA_PNG}' --sirina 432 && test -s '${DUNVEK_SKICA_PNG}'")
  set_tests_properties(cli_skica_png_bez_zaslona PROPERTIES
                       ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
endif()
