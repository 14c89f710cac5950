# The about page: its DTM facts without a DTM, and the page hosted and bound to an instance of
# the tests' driver on the stand-in frame.
dtm_test(ctrl_about_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/version_code_test.cpp ${CMAKE_CURRENT_LIST_DIR}/about_page_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools
          VXRHCRVTestDriver WebPageView vav_templates dtmreg)
