dtm_test(vav_kernel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/initialization_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/reads_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/writes_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/search_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/objects_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/transfers_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/secure_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/component_model_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/opt_data_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/static_objects_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/call_stack_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRVTestDriver dtmreg)

# The kernel's kept fills on a driver that promises them (the model Vireo 3x R2, registered for
# the test program).
dtm_test(vav_kernel_kept_fill_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/start_up_fills_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kept_groups_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kept_command_searches_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry
  DEPENDS VXRHCRV56E50202 dtmreg)

# Copies of a component model's build standing in for the next build (the model Vireo 3x R2 in
# the test program, the library's GUI manager and host data model).
dtm_test(vav_kernel_build_copy_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/build_copies_test.cpp
  LINKS VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects VXRHartTypes_objects
        LoomcastLib_objects dtm_testing_doubles plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
