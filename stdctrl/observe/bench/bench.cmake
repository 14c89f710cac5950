# The observe part's benchmarks: the library's objects linked in, the chart component registered.
dtm_benchmark(observe_controls_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_graph_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_com GTest::gtest)
if(TARGET observe_controls_benchmark)
  add_dependencies(observe_controls_benchmark CURVIXLib dtmreg)
endif()

# The pages fed by the GUI manager's cycles on the emulated Vireo 3x R2: the driver, the
# library's component model and the DD types linked in, as the pages' online tests link them.
dtm_benchmark(observe_pages_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pages_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHCRV56E50202_objects dtm_vireo3xr2 VXRHCRVH__000Vav_objects
        VXRHartTypes_objects LoomcastLib_objects dtm_fdt_doubles dtm_testing_doubles fdt_frame
        plat_ui plat_dispatch plat_win plat_registry plat_sys GTest::gtest)
if(TARGET observe_pages_benchmark)
  add_dependencies(observe_pages_benchmark CURVIXLib VXRAsynchronizer dtmreg)
endif()
