# Utilisation diagrams: the points of each parameter and the drawing through the recording surface.
dunvek_test(test_dijagram LIBS uCrtez SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_dijagram.cpp)

# dunvek-cli dijagram writes an SVG and, through the Qt surface, a PNG.
if(TARGET dunvek-cli)
  set(DUNVEK_DIJAGRAM ${CMAKE_CURRENT_BINARY_DIR}/cli_dijagram)
  add_test(NAME cli_dijagram_svg
           COMMAND sh -c "rm -f '${DUNVEK_DIJAGRAM}.svg' && '$<TARGET_FILE:dunvek-cli>' dijagram tp -o '${DUNVEK_DIJAGRAM}.svg' && grep -q '<svg' '${DUNVEK_DIJAGRAM}.svg' && grep -q 'granica 1,0' '${DUNVEK_DIJAGRAM}.svg'")
  if(TARGET uCrtezQt)
    add_test(NAME cli_dijagram_png
             COMMAND sh -c "rm -f '${DUNVEK_DIJAGRAM}.png' && '$<TARGET_FILE:dunvek-cli>' dijagram lambda -o '${DUNVEK_DIJAGRAM}.png' --sirina 600 && head -c 8 '${DUNVEK_DIJAGRAM}.png' | od -An -c | grep -q 'P   N   G'")
  endif()
  add_test(NAME cli_dijagram_nepoznat_parametar
           COMMAND sh -c "'$<TARGET_FILE:dunvek-cli>' dijagram debljina -o x.svg 2>/dev/null; test $? = 4")
endif()
