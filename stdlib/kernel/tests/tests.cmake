dtm_test(vav_kernel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/initialization_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/reads_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/writes_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/search_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRVTestDriver dtmreg)
