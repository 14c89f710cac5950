# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; the items it defines differently on kernels of the tests' own, beside the Plover 2x
# R2's; the sweep of its tables runs without a kernel.
dtm_test(plover2x_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover1_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_commands_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_relations_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover1_menus_test.cpp
  LINKS VXRHCRV56E10101_objects dtm_plover2x dtm_plover2xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects
        LoomcastLib_objects dtm_test_driver dtm_testing_doubles plat_dispatch plat_win
        plat_registry)

# Its own method bodies and a shared body's abort method on the library's kernel.
dtm_test(plover2x_method_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover1_methods_test.cpp
  LINKS VXRHCRV56E10101_objects dtm_plover2x dtm_plover2xr2
        VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_testing_doubles plat_dispatch plat_win plat_registry)
