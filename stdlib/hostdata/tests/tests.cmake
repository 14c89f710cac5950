dtm_test(vav_hostdata_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_test_driver.cpp
          ${CMAKE_CURRENT_LIST_DIR}/host_data_model_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/state_and_refresh_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dtm_functions_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRVTestDriver dtmreg)

# The FDT documents, channels and frame dialogs on component models of the tests' driver.
dtm_test(vav_documents_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/parameter_document_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/compare_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/channels_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/dialog_provider_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/documentation_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/document_corpus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/document_fuzz.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        dtm_fdt_doubles plat_dispatch plat_win plat_registry plat_sys
  DEPENDS VXRHCRVTestDriver dtmreg vav_templates)

# The frame's documents, handed to a configured instance of each installed driver through the
# entry object: a fuzz target on the reach harness (testing/reach/reach.h), whose corpus the
# harness's tests replay. The dialog answers: a fuzz target with a committed corpus (replayed
# above, as the parameter documents' first corpus is).
dtm_reach_fuzzer(vav_parameter_document_fuzzer ${CMAKE_CURRENT_LIST_DIR}/../fuzz/parameters_main.cpp
  hostdata/tests/frame_document_corpus)
dtm_fuzzer(vav_dialog_answer_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/answer_main.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../fuzz/document_fuzz.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_testing_doubles dtm_fdt_doubles
        plat_dispatch plat_win plat_registry plat_sys
  CORPUS hostdata/tests/answer_corpus)
