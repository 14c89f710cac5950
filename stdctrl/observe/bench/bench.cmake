# The observe part's benchmarks: the library's objects linked in, the chart component registered.
dtm_benchmark(observe_controls_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bar_graph_benchmark.cpp
  LINKS VXRHCRVH__000Ctrl_objects VXRHartTypes plat_ui plat_com GTest::gtest)
if(TARGET observe_controls_benchmark)
  add_dependencies(observe_controls_benchmark CURVIXLib dtmreg)
endif()
