# The committed inputs of the fuzz targets, replayed through the same checks (no clang needed).
dunvek_test(test_korpus LIBS dunvekProvjere SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_korpus.cpp)
target_compile_definitions(test_korpus PRIVATE DUNVEK_KORPUS="${PROJECT_SOURCE_DIR}/fuzz/korpus")
