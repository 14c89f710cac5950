# The driver's identity, registration and tables, its objects linked in and its classes created
# by ProgID; its relations, arrays and collections on a kernel of the tests' own and on the
# library's kernel; the sweep of its tables runs without a kernel.
dtm_test(plover2xr2_driver_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_identity_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_content_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_stale_reads_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_tables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_variables_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_commands_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_commands_kernel_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_menus_test.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)

# The methods: their attributes on a kernel of the tests' own, their runs on the library's
# kernel with the device and the user scripted.
dtm_test(plover2xr2_method_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_method_attrs_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_loop_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_service_methods_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/plover_probe_methods_test.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_testing_doubles
        plat_dispatch plat_win plat_registry)

# The model on the library's real component model: the communication wrapper on an emulated line.
dtm_test(plover2xr2_transfer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_emulated_line_test.cpp
  LINKS VXRHCRV56E10201_objects dtm_plover2xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_dispatch plat_win plat_registry
  DEPENDS VXRAsynchronizer dtmreg)

# The download check through the library's job engine on the emulated device, for this model and
# its earlier revision, which shares the check: both deliverables loaded through the registry.
dtm_test(plover2xr2_download_check_jobs_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_download_check_jobs_test.cpp
  LINKS VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
        dtm_fdt_doubles dtm_testing_doubles hart_emulator fdt_frame plat_dispatch plat_win
        plat_registry
  DEPENDS VXRAsynchronizer VXRHCRV56E10201 VXRHCRV56E10101 dtmreg)

# The model served end to end: the command-line frame on the build tree's registry.
dtm_test(plover2xr2_frame_run_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_frame_run_test.cpp
  LINKS hart_emulator
  DEPENDS dtmframe register_deliverables vav_templates)

# The waits on a device whose readings never settle, 600 passes each: tests of their own, run
# beside the others.
foreach(wait rtd probe)
  dtm_test(plover2xr2_unsettled_${wait}_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/plover_unsettled_${wait}_test.cpp
    LINKS VXRHCRV56E10201_objects dtm_plover2xr2
          VXRHCRVH__000Vav_objects VXRHartTypes_objects LoomcastLib_objects dtm_test_driver
          dtm_testing_doubles plat_dispatch plat_win plat_registry)
endforeach()
