# Load combinations: the envelope and the names.
dunvek_test(test_kombinacije LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije.cpp)

# Combinations in the form, the CSV import, the project file and the commands.
dunvek_test(test_glavna_kombinacije LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_uvoz_kombinacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije_datoteka.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_kombinacije_cli.cpp)

# dunvek-cli on joints with several combinations, against the expected transcripts in
# data/kombinacije/izlaz, or against the same joint given another way.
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
