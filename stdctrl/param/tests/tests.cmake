# The standard parameter page in a function window of a Vireo 3x R2 instance on the stand-in
# frame (the online window on the device emulated on its channel): the library's objects linked
# in, the driver, the runtime and the standard-code library through the registry.
dtm_test(ctrl_param_page_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/std_param_test.cpp ${CMAKE_CURRENT_LIST_DIR}/param_events_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/param_render_test.cpp ${CMAKE_CURRENT_LIST_DIR}/param_online_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/window_print_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/window_keys_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects dtm_frame_host fdt_frame dtm_fdt_doubles dtm_testing_doubles
        hart_emulator plat_ui plat_draw plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes VXRHartComps VXRAsynchronizer
          VXRFDTTools LoomcastLib VXRControls VXRHCRVTestDriver dtmreg)
