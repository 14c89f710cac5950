# The page procedures on the Vireo 3x R2's offline model, with the servers registered.
dtm_benchmark(ctrl_tools_pages_bench
  SOURCES tools/bench/pages_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects plat_ui plat_sys plat_registry GTest::gtest)
