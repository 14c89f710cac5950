# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its relations, arrays and collections on a kernel of the tests' own and on the
# library's kernel; the sweep of its tables runs without a kernel.
dtm_test(heron_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/heron_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_commands_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_menus_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_menus_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_method_attrs_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_history_methods_test.cpp
  LINKS VXRHCRV56E40101_objects dtm_heron
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line,
# two of its methods and a download through the job engine on the emulated device.
dtm_test(heron_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/heron_emulated_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_emulated_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/heron_emulated_download_test.cpp
  LINKS VXRHCRV56E40101_objects dtm_heron
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win
        plat_registry
  DEPENDS VXRAsynchronizer dtmreg)
