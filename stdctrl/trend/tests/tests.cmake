# The trend page's tests: the library's objects linked in; the chart component it places is
# registered by the tests.
add_library(trend_data_fuzz_entry STATIC ${CMAKE_CURRENT_LIST_DIR}/../fuzz/trend_data_entry.cpp)
target_link_libraries(trend_data_fuzz_entry PUBLIC plat_automation)

dtm_test(trend_page_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/curve_scale_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_view_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_data_file_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_print_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/trend_page_test.cpp
  LINKS trend_data_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_draw plat_com
  DEPENDS CURVIXLib VXRHCRVH__000Vav VXRHartTypes dtmreg)
# The tests make DD objects through the class table only: the types' library registers its
# classes when it loads, so it is kept even where the linker drops unreferenced libraries.
target_link_options(trend_page_tests PRIVATE "LINKER:--no-as-needed")

dtm_fuzzer(trend_data_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/trend_data_main.cpp
  LINKS trend_data_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes CORPUS trend/fuzz/corpus)

# The trend page in the GUI container on the test driver's model; the chart's objects linked in.
dtm_test(trend_container_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_container_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects CURVIXLib_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles
        plat_ui plat_draw plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools
          VXRHCRVTestDriver dtmreg)

# The trend page on the Vireo 3x R2's trend menu, offline and online on an emulated device, in
# the parameter pages' function windows; the drivers, the runtime and the chart through the
# registry.
dtm_test(trend_vireo_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/vireo_trend_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame hart_emulator dtm_fdt_doubles dtm_testing_doubles
        plat_ui plat_draw plat_sys plat_registry
  DEPENDS CURVIXLib VXRHCRVH__000Vav VXRHCRV56E50202 VXRHCRVTestDriver VXRControls VXRHartTypes
          VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib dtmreg vav_templates)
