# The building blocks of the trend recorder on the SDK manager's double: the curve variable,
# the menu observer, the status objects, the text and value functions and the configuration,
# with the replay of the configuration's fuzz corpus.
dtm_test(trend_module_parts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_variable_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_menu_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/async_status_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_tools_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_config_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/fuzz_corpus_test.cpp
  LINKS CRVHARTSDKTrend2_objects dtm_fdt_doubles plat_draw)

# The configuration's schema, by xmllint: the data folders' files and the corpus's seeds.
dtm_test(trend_config_files_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_files_test.cpp
  LINKS plat_errors)

# Any bytes as the configuration file, then everything it answers.
dtm_fuzzer(trend_config_fuzzer SOURCES fuzz/config_fuzz_main.cpp
  LINKS CRVHARTSDKTrend2_objects CORPUS fuzz/config_corpus)
