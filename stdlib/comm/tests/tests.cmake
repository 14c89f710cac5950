dtm_test(vav_comm_execution_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/secret_mask_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects plat_dispatch plat_win plat_registry)
