dtm_test(vav_comm_execution_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/secret_mask_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/documents_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/codec_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/execution_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/async_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/emulator_data_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer VXRHCRVTestDriver LoomcastLib dtmreg)
