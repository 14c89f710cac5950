# An attribute update through the curve variable to its owner; a long label escaped for XML;
# a configuration of six curves and 200 variables read.
dtm_benchmark(trend_module_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/trend_module_benchmark.cpp
  LINKS CRVHARTSDKTrend2_objects)
