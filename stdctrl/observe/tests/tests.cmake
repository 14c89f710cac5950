# The observe part's white-box tests: the library's objects linked in; the chart component the
# controls place is registered by the tests.
dtm_test(observe_controls_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/range_calc_test.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/indicator_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_button_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/slider_test.cpp ${CMAKE_CURRENT_LIST_DIR}/bar_graph_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/markers_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/observe_bag_corpus_test.cpp
  LINKS observe_bag_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_com
  DEPENDS CURVIXLib dtmreg)

# The controls' reading of saved properties, shared by the fuzz target and the test that replays
# the corpus through it; whoever links it links the library's objects too (their class table).
add_library(observe_bag_fuzz_entry STATIC ${CMAKE_CURRENT_LIST_DIR}/../fuzz/observe_bag.cpp)
target_link_libraries(observe_bag_fuzz_entry PUBLIC plat_ui_fuzz_entry plat_ui)

dtm_fuzzer(observe_controls_bag_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_main.cpp
  LINKS observe_bag_fuzz_entry VXRHCRVH__000Ctrl_objects VXRHartTypes CORPUS observe/fuzz/corpus)

# The observe and simulation pages and their bar holders: hosted on a shown form or on a page
# host bound to a model; the library, the chart component and the drivers through the registry.
dtm_test(observe_pages_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_holder_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHartTypes dtm_testing_doubles dtm_fdt_doubles plat_ui plat_com
        plat_sys
  DEPENDS CURVIXLib VXRHCRVH__000Vav VXRHartTypes VXRAsynchronizer VXRHCRV56E50202 dtmreg)

# The pages on the Vireo 3x R2 on the emulated line (and the simulation page's hooks on the tests'
# driver): the drivers, the library's component model and the DD types linked in (their classes
# in the process's table), the chart component and the asynchronizer through the registry.
dtm_test(observe_pages_online_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/observe_page_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/config_dialog_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/simulation_page_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/refresh_title_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects VXRHCRVTestDriver_objects dtm_test_driver dtm_fdt_doubles
        dtm_testing_doubles fdt_frame plat_ui plat_dispatch plat_win plat_registry plat_sys
  DEPENDS CURVIXLib VXRAsynchronizer dtmreg)

# The pages hosted by the GUI container on the business object of the tests' driver; the
# library, the driver, the runtime and the chart component through the registry.
dtm_test(observe_container_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/container_hosted_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHartTypes VXRHartComps VXRAsynchronizer VXRFDTTools
          VXRHCRVTestDriver CURVIXLib dtmreg)

# The observe page in the online window of a Vireo 3x R2 instance on the stand-in frame, its
# device emulated on the frame's channel (the page control's fixture): the library's objects
# linked in, the driver, the runtime, the standard-code library and the chart component through
# the registry.
dtm_test(observe_online_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/observe_online_test.cpp
  LINKS VXRHCRVH__000Ctrl_objects dtm_frame_host fdt_frame dtm_fdt_doubles dtm_testing_doubles
        hart_emulator plat_ui plat_draw plat_sys plat_registry
  DEPENDS VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes VXRHartComps VXRAsynchronizer
          VXRFDTTools LoomcastLib VXRControls VXRHCRVTestDriver CURVIXLib dtmreg)
