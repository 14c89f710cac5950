# The business object on the stand-in frame with the tests' driver: start-up, settings,
# component models, property bag, saving, lifecycle calls, import and export.
dtm_test(vav_business_object_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/business_object_startup_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_fdt_doubles fdt_frame plat_dispatch
        plat_win plat_registry plat_xml
  DEPENDS VXRHCRVTestDriver VXRAsynchronizer VXRFDTTools dtmreg vav_templates)
