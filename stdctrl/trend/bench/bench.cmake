# The trend page's benchmarks: its recording on a Vireo 3x R2 window, its trend data files and
# its print image; the library's objects linked in, the chart and the runtime registered.
dtm_benchmark(trend_page_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys plat_registry GTest::gtest)
if(TARGET trend_page_benchmark)
  add_dependencies(trend_page_benchmark CURVIXLib VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes
                   VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib dtmreg vav_templates)
endif()
