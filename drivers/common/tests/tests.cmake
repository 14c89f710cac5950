dtm_test(driver_framework_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/binary_shift_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/driver_frame_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/listed_records_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/method_run_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/references_test.cpp
  LINKS dtm_driver_framework VXRHCRVTestDriver_objects VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)
