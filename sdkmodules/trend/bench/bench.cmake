# An attribute update through the curve variable to its owner; a long label escaped for XML;
# a configuration of six curves and 200 variables read.
dtm_benchmark(trend_module_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_module_benchmark.cpp
  LINKS CRVHARTSDKTrend2_objects)

# The recorder hosted in a form on the SDK manager's double and the chart: a tick of six curves
# of a day, a thousand change samples, a resize and full redraw at 1000 x 600 pixels.
dtm_benchmark(trend_recorder_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_recorder_benchmark.cpp
  LINKS CRVHARTSDKTrend2_objects dtm_fdt_doubles plat_ui plat_draw plat_registry GTest::gtest)
if(TARGET trend_recorder_benchmark)
  add_dependencies(trend_recorder_benchmark CURVIXLib VXRAsynchronizer dtmreg)
endif()
