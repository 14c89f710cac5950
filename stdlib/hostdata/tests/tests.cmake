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
