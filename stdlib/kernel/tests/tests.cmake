dtm_test(vav_kernel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/initialization_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRVTestDriver dtmreg)
