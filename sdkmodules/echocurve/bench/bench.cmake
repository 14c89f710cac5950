# The messages file's texts looked up in German; ten thousand observation updates of six
# variables through the three layers to a recording owner.
dtm_benchmark(echo_curve_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/echo_curve_benchmark.cpp
  LINKS TKCRV_E2_ModelKestrel_EchoCurveGUI_objects)
