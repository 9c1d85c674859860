# Validation, compression zone, force distribution, T-stub in tension, and the results summary.
dunvek_test(test_proracun_a LIBS uProracun SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_validacija.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_faze_tlak_vlak.cpp)

dunvek_test(test_sazetak LIBS uGlavna SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/test_sazetak.cpp)

# The command line prints the summary of the default joint, header first.
add_test(NAME cli_proracun_zadani COMMAND $<TARGET_FILE:dunvek-cli> proracun)
set_tests_properties(cli_proracun_zadani PROPERTIES
  PASS_REGULAR_EXPRESSION "^Provjera +Ed +Rd +eta\n")
