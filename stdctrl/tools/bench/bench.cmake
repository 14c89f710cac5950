# The page procedures on the Vireo 3x R2's offline model, with the servers registered.
dtm_benchmark(ctrl_tools_pages_bench
  SOURCES tools/bench/pages_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects plat_ui plat_sys plat_registry GTest::gtest)
if(TARGET ctrl_tools_pages_bench)
  add_dependencies(ctrl_tools_pages_bench VXRHCRVH__000Vav VXRHCRV56E50202 VXRHartTypes
                   VXRHartComps VXRAsynchronizer LoomcastLib VXRControls dtmreg)
endif()
