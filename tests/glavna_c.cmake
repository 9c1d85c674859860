# The form model, the ".sid" project file, and the commands proracun and spremi of dunvek-cli.
dunvek_test(test_glavna_c LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_obrazac.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_sid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_glavna_cli.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_sigurno_pisanje.cpp)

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
