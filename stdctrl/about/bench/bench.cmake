# The about page filled on a Vireo 3x R2 instance; the library's objects linked in, the
# standard-code library, the driver and the runtime registered.
dtm_benchmark(ctrl_about_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/about_bench.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys plat_registry GTest::gtest)
if(TARGET ctrl_about_benchmark)
  add_dependencies(ctrl_about_benchmark VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes
                   VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib dtmreg vav_templates)
endif()
