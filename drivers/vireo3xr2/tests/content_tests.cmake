# The commands, relations and collections as their procedures fill them.
dtm_test(vireo3xr2_content_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/relations_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/content_consistency_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_testing_doubles plat_dispatch
        plat_win plat_registry)

# The commands on the library's real kernel, the device scripted.
dtm_test(vireo3xr2_kernel_command_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kernel_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kernel_variable_fills_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kernel_relations_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kernel_stale_reads_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)
