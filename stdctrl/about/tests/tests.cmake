# The about page: its DTM facts without a DTM, and the page hosted and bound to an instance of
# the tests' driver on the stand-in frame. The version code from outside texts has a fuzz
# target whose corpus the tests replay.
add_library(ctrl_version_code_fuzz_entry STATIC
  ${CMAKE_CURRENT_LIST_DIR}/../fuzz/version_code_entry.cpp)
target_link_libraries(ctrl_version_code_fuzz_entry PUBLIC plat_errors plat_registry plat_automation)

dtm_test(ctrl_about_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/version_code_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/about_page_test.cpp
  LINKS ctrl_version_code_fuzz_entry VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles
        dtm_testing_doubles plat_ui plat_draw plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools
          VXRHCRVTestDriver WebPageView vav_templates dtmreg)

dtm_fuzzer(ctrl_version_code_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/version_code_main.cpp
  LINKS ctrl_version_code_fuzz_entry VXRHCRVH__000Ctrl_objects CORPUS about/fuzz/version_code_corpus)
