# The program dunvek-cli itself as a regression harness: its output on fixture files against the
# expected transcripts, its exit statuses, and its behaviour without a display or under limits.

# The summary of the default joint, header first.
add_test(NAME cli_proracun_zadani COMMAND $<TARGET_FILE:dunvek-cli> proracun)
set_tests_properties(cli_proracun_zadani PROPERTIES
  PASS_REGULAR_EXPRESSION "^Provjera +Ed +Rd +eta\n")

# dunvek-cli proracun on fixture files, against the expected transcripts in data/sid/izlaz.
set(DUNVEK_SID ${CMAKE_CURRENT_SOURCE_DIR}/data/sid)
function(dunvek_cli_sid ime argumenti)
  add_test(NAME cli_sid_${ime}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:dunvek-cli> -DMAPA=${DUNVEK_SID}
      "-DARGUMENTI=${argumenti}" -DOCEKIVANO=${DUNVEK_SID}/izlaz/${ime}.txt
      -P ${CMAKE_CURRENT_SOURCE_DIR}/alati/PokreniCli.cmake)
endfunction()
dunvek_cli_sid(zadano "proracun|zadano.sid")
dunvek_cli_sid(grad_cp1250 "proracun|grad_cp1250.sid")
dunvek_cli_sid(vlak "proracun|vlak.sid")
dunvek_cli_sid(uska_ploca "proracun|uska_ploca.sid")
dunvek_cli_sid(neispravan_broj "proracun|neispravan_broj.sid")
dunvek_cli_sid(vise "proracun|vlak.sid|nema.sid|neispravan_broj.sid|grad_cp1250.sid")

# The default joint's file calculates exactly as no file at all.
add_test(NAME cli_sid_zadano_kao_bez_datoteke
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:dunvek-cli> -DMAPA=${DUNVEK_SID}
    "-DARGUMENTI=proracun|zadano.sid" "-DARGUMENTI2=proracun"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/alati/PokreniCli.cmake)

# Under a file size limit the program is not killed by SIGXFSZ: the write of the report fails
# with exit status 3 and a reason, and leaves no temporary file.
set(DUNVEK_FSIZE_MAPA ${CMAKE_CURRENT_BINARY_DIR}/cli_ogranicenje)
add_test(NAME cli_izvjestaj_ogranicenje_velicine
  COMMAND sh -c "rm -rf '${DUNVEK_FSIZE_MAPA}' && mkdir '${DUNVEK_FSIZE_MAPA}' && cd '${DUNVEK_FSIZE_MAPA}' && (ulimit -f 8; '$<TARGET_FILE:dunvek-cli>' izvjestaj -o S1.docx --datum 01.02.2025. 2>greska.txt; echo $? >status.txt) && test \"$(cat status.txt)\" = 3 && grep -q 'se ne može zapisati: datoteka bi bila prevelika.' greska.txt && test \"$(ls -A | sort | tr '\\n' ' ')\" = 'greska.txt status.txt '")

# The program prints the report of the default joint, title first.
add_test(NAME cli_izvjestaj_tekst_zadani
         COMMAND $<TARGET_FILE:dunvek-cli> izvjestaj --format tekst --datum 01.02.2025.)
set_tests_properties(cli_izvjestaj_tekst_zadani PROPERTIES
  PASS_REGULAR_EXPRESSION "^Naslov 0: Proračun sidrenja čeličnog stupa u betonski temelj\n")

# Joints with several combinations, against the expected transcripts in data/kombinacije/izlaz,
# or against the same joint given another way.
set(DUNVEK_KOMBINACIJE ${CMAKE_CURRENT_SOURCE_DIR}/data/kombinacije)
function(dunvek_cli_kombinacije ime argumenti)
  cmake_parse_arguments(K "" "KAO" "" ${ARGN})
  if(K_KAO)
    set(ocekivano "-DARGUMENTI2=${K_KAO}")
  else()
    set(ocekivano -DOCEKIVANO=${DUNVEK_KOMBINACIJE}/izlaz/${ime}.txt)
  endif()
  add_test(NAME cli_kombinacije_${ime}
    COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:dunvek-cli> -DMAPA=${DUNVEK_KOMBINACIJE}
      "-DARGUMENTI=${argumenti}" ${ocekivano}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/alati/PokreniCli.cmake)
endfunction()
dunvek_cli_kombinacije(sazetak "proracun|--kombinacije|gsn.csv")
dunvek_cli_kombinacije(csv "proracun|--kombinacije|gsn.csv|--format|csv")
dunvek_cli_kombinacije(ne_zadovoljava "proracun|--kombinacije|slom.csv")
dunvek_cli_kombinacije(los_csv "proracun|--kombinacije|lose.csv")
dunvek_cli_kombinacije(ostecen_odjeljak "proracun|ostecen.sid")
dunvek_cli_kombinacije(neispravna_celija "proracun|celija.sid")
dunvek_cli_kombinacije(nekonacna_csv "proracun|--kombinacije|nekonacna.csv|--format|csv")
# The file's section gives what the CSV file gives.
dunvek_cli_kombinacije(datoteka_kao_csv "proracun|tri.sid|--format|csv"
                       KAO "proracun|--kombinacije|gsn.csv|--format|csv")
# The sketch draws the governing combination unless another is named.
dunvek_cli_kombinacije(skica_mjerodavne "skica|3|tri.sid|--format|zapis"
                       KAO "skica|3|tri.sid|--format|zapis|--kombinacija|gsn 2 - VJETAR (odizanje)")
dunvek_cli_kombinacije(skica_nepoznate "skica|3|tri.sid|--format|zapis|--kombinacija|GSN 9")
dunvek_cli_kombinacije(izvjestaj_kao_csv "izvjestaj|tri.sid|--format|tekst|--datum|1.1.2027."
                       KAO "izvjestaj|--kombinacije|gsn.csv|--format|tekst|--datum|1.1.2027.")
# The report of a joint with several combinations: the table of combinations, the summary with
# each check's governing combination, the warnings with their combinations.
dunvek_cli_kombinacije(izvjestaj "izvjestaj|tri.sid|--format|tekst|--datum|1.1.2027.")
# One combination, however given, is today's summary and report.
dunvek_cli_kombinacije(jedna_sazetak "proracun|--kombinacije|jedna.csv" KAO "proracun")
dunvek_cli_kombinacije(jedna_izvjestaj "izvjestaj|--kombinacije|jedna.csv|--format|tekst|--datum|1.2.2025."
                       KAO "izvjestaj|--format|tekst|--datum|1.2.2025.")

# The program itself, without a display and without a chosen Qt platform: it writes the PNG and
# ends cleanly (a crash at exit would turn a written picture into a failure).
if(TARGET uCrtezQt)
  set(DUNVEK_SKICA_PNG ${CMAKE_CURRENT_BINARY_DIR}/cli_skica2.png)
  add_test(NAME cli_skica_png_bez_zaslona
           COMMAND sh -c "rm -f '${DUNVEK_SKICA_PNG}' && '$<TARGET_FILE:dunvek-cli>' skica 2 -o '${DUNVEK_SKICA_PNG}' --sirina 432 && test -s '${DUNVEK_SKICA_PNG}'")
  set_tests_properties(cli_skica_png_bez_zaslona PROPERTIES
                       ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
endif()

# dunvek-cli dijagram writes an SVG and, through the Qt surface, a PNG.
set(DUNVEK_DIJAGRAM ${CMAKE_CURRENT_BINARY_DIR}/cli_dijagram)
add_test(NAME cli_dijagram_svg
         COMMAND sh -c "rm -f '${DUNVEK_DIJAGRAM}.svg' && '$<TARGET_FILE:dunvek-cli>' dijagram tp -o '${DUNVEK_DIJAGRAM}.svg' && grep -q '<svg' '${DUNVEK_DIJAGRAM}.svg' && grep -q 'granica 1,0' '${DUNVEK_DIJAGRAM}.svg'")
if(TARGET uCrtezQt)
  add_test(NAME cli_dijagram_png
           COMMAND sh -c "rm -f '${DUNVEK_DIJAGRAM}.png' && '$<TARGET_FILE:dunvek-cli>' dijagram lambda -o '${DUNVEK_DIJAGRAM}.png' --sirina 600 && head -c 8 '${DUNVEK_DIJAGRAM}.png' | od -An -c | grep -q 'P   N   G'")
endif()
add_test(NAME cli_dijagram_nepoznat_parametar
         COMMAND sh -c "'$<TARGET_FILE:dunvek-cli>' dijagram debljina -o x.svg 2>/dev/null; test $? = 4")
