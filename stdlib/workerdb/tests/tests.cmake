dtm_test(vav_workerdb_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/store_kernel.cpp
          ${CMAKE_CURRENT_LIST_DIR}/store_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/values_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/flags_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/relations_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/defaults_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/backups_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/single_storage_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/build_copies_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_testing_doubles dtm_fdt_doubles plat_dispatch plat_win)
