# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its content on kernels of the tests' own and on the library's kernel; the sweep of
# its tables runs without a kernel.
dtm_test(kestrelr2_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_commands_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_method_attrs_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_reset_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_service_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_loop_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_echo_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/kestrel_history_methods_test.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line.
dtm_test(kestrelr2_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/kestrel_emulated_line_test.cpp
  LINKS VXRHCRV00005600E20301_objects dtm_kestrelr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
