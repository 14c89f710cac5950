# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its relations, arrays and collections on a kernel of the tests' own; the sweep of
# its tables runs without a kernel.
dtm_test(vireo3x2_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_bound_items_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_history_test.cpp
  LINKS VXRHCRV56E50101A_objects dtm_vireo3x2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects
        dtm_test_driver dtm_testing_doubles plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line,
# and the download and a method through the library's job engine on the emulated device.
dtm_test(vireo3x2_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_emulated_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/vireo3x2_emulated_jobs_test.cpp
  LINKS VXRHCRV56E50101A_objects dtm_vireo3x2 dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects
        dtm_test_driver dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch
        plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
