# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its relations, arrays and collections on a kernel of the tests' own and on the
# library's kernel; the sweep of its tables runs without a kernel.
dtm_test(plover2xr2_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_commands_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_menus_test.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 dtm_vireo3xr2 dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line.
dtm_test(plover2xr2_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_emulated_line_test.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 dtm_vireo3xr2 dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
