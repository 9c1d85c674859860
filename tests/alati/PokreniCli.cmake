# Runs dunvek-cli and compares its transcript (standard output, then standard error, then the
# exit status) with an expected file, or with the transcript of a second run.
#
#   cmake -DCLI=... -DMAPA=dir -DARGUMENTI="proracun|a.sid" [-DOCEKIVANO=file]
#         [-DARGUMENTI2="proracun"] -P PokreniCli.cmake
#
# Arguments are separated by "|". With the environment variable DUNVEK_OBNOVI_ZLATNE set, the
# expected file is rewritten from this run instead (look at the difference before committing).

function(pokreni argumenti rezultat)
  string(REPLACE "|" ";" arg "${argumenti}")
  execute_process(COMMAND ${CLI} ${arg} WORKING_DIRECTORY ${MAPA}
                  OUTPUT_VARIABLE izlaz ERROR_VARIABLE greske RESULT_VARIABLE status)
  set(zapis "${izlaz}")
  if(NOT greske STREQUAL "")
    string(APPEND zapis "--- greške ---\n${greske}")
  endif()
  string(APPEND zapis "--- izlazni status: ${status} ---\n")
  set(${rezultat} "${zapis}" PARENT_SCOPE)
endfunction()

pokreni("${ARGUMENTI}" stvarno)

if(DEFINED ARGUMENTI2)
  pokreni("${ARGUMENTI2}" ocekivano)
  set(izvor "dunvek-cli ${ARGUMENTI2}")
else()
  if(DEFINED ENV{DUNVEK_OBNOVI_ZLATNE})
    file(WRITE ${OCEKIVANO} "${stvarno}")
  endif()
  file(READ ${OCEKIVANO} ocekivano)
  set(izvor ${OCEKIVANO})
endif()

if(NOT stvarno STREQUAL ocekivano)
  message(FATAL_ERROR "dunvek-cli ${ARGUMENTI} ne daje isto što i ${izvor}.\n"
                      "--- dobiveno ---\n${stvarno}--- očekivano ---\n${ocekivano}")
endif()
