# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its relations, arrays and collections on a kernel of the tests' own; the sweep of
# its tables runs without a kernel.
dtm_test(kestrel_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel1_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_method_attrs_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_history_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel1_kernel_test.cpp
  LINKS VXRHCRV56E20101_objects dtm_kestrel dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects
        dtm_test_driver dtm_testing_doubles plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line.
dtm_test(kestrel_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel1_emulated_line_test.cpp
  LINKS VXRHCRV56E20101_objects dtm_kestrel dtm_kestrelr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
