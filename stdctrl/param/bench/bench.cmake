# The standard parameter page's benchmarks on a Vireo 3x R2 instance: the library's objects
# linked in, the driver, the runtime and the standard-code library through the registry.
dtm_benchmark(ctrl_param_page_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/param_page_bench.cpp
  LINKS VXRHCRVH__000Ctrl_objects fdt_frame dtm_fdt_doubles dtm_testing_doubles plat_ui plat_draw
        plat_sys plat_registry GTest::gtest)
if(TARGET ctrl_param_page_bench)
  add_dependencies(ctrl_param_page_bench VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes
                   VXRHartComps VXRAsynchronizer VXRFDTTools LoomcastLib VXRControls dtmreg)
endif()
